// What the page and the site's worker (sw.js, which gets these names when the site is built) say.
export const MESSAGES = {
    takeOver: 'take-over', // the page, at the start of its menu: a new build may take over
    takingOver: 'taking-over', // the worker: the page loads again as the new build
    staying: 'staying', // the worker: another tab of the site is open, the build in use stays
};
