// Makes the site's style sheets ready for the browsers pupils' devices run (the list in
// package.json): Autoprefixer adds the prefixed forms an engine on that list still needs (Safari's
// -webkit-user-select among them), so no prefix is kept by hand. Nothing else is changed.
// Usage: node build_css.mjs IN.css OUT.css
import { readFile, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import autoprefixer from 'autoprefixer';
import postcss from 'postcss';

const [from, to] = process.argv.slice(2);
const { browserslist } = createRequire(import.meta.url)('./package.json');
const result = await postcss([autoprefixer({ overrideBrowserslist: browserslist })])
    .process(await readFile(from, 'utf8'), { from, to, map: false });
for (const warning of result.warnings()) {
    console.error(`${from}: ${warning.text}`);
}
await writeFile(to, result.css);
