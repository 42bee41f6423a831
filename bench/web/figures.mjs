// Medians and quartiles of a bench's figures, as the tables give them.

// The value a share q of the way through the sorted values, between two where it falls between.
export const quartile = (values, q) => {
    const sorted = [...values].sort((a, b) => a - b);
    const i = q * (sorted.length - 1);
    const f = Math.floor(i);
    return sorted[f] + (i - f) * ((sorted[f + 1] ?? sorted[f]) - sorted[f]);
};
export const median = (values) => quartile(values, 0.5);

// "median (lower quartile–upper quartile)"
export const spread = (values, digits = 0, unit = ' ms') =>
    `${median(values).toFixed(digits)}${unit} (${quartile(values, 0.25).toFixed(digits)}–${quartile(values, 0.75).toFixed(digits)})`;

// The ratio of two medians with its 90 % interval, from resampling each set of loads: a load's
// figures vary by more than a tenth, and those of two pages loaded in the same turn hardly vary
// together, so the ratio is taken of the medians, and the interval says how far it can be trusted.
// "1.23× (1.18–1.29)"
export function medianRatio(over, under, resamples = 2000) {
    const resampled = (values) => values.map(() => values[Math.floor(Math.random() * values.length)]);
    const ratios = Array.from({ length: resamples }, () => median(resampled(over)) / median(resampled(under)));
    return `${(median(over) / median(under)).toFixed(2)}× (${quartile(ratios, 0.05).toFixed(2)}–${quartile(ratios, 0.95).toFixed(2)})`;
}
