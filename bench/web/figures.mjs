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
