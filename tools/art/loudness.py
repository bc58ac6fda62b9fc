"""Loudness as a listener hears it (ITU-R BS.1770: K-weighted power in LUFS) and the true
peak, measured on the samples the game plays.

Effects are judged by their loudest 400 ms (the momentary loudness: a click of 50 ms is
heard as quieter than a chord held for half a second at the same peak), music by its gated
integrated loudness. Mono files count as the two equal channels the game plays them on.
"""

import math

import numpy as np

BLOCK_SECONDS = 0.4
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
OVERSAMPLING = 4
PEAK_STRETCH = 4096  # samples oversampled at a time
PEAK_MARGIN = 256


def k_weighting(freqs):
    """The magnitude of BS.1770's two filters (a +4 dB shelf above 1.7 kHz, a high-pass
    at 38 Hz) at the given frequencies, from their analogue prototypes."""
    f = np.maximum(freqs, 1e-3)
    shelf_gain = 10 ** (3.99984385397 / 20)
    shelf_fc, shelf_q = 1681.9744509555319, 0.7071752369554193
    s = 1j * f / shelf_fc
    # a second-order high shelf: unity far below fc, shelf_gain far above
    shelf = (shelf_gain * s * s + math.sqrt(shelf_gain) * s / shelf_q + 1) / (s * s + s / shelf_q + 1)
    pass_fc, pass_q = 38.13547087613982, 0.5003270373253953
    p = 1j * f / pass_fc
    high_pass = (p * p) / (p * p + p / pass_q + 1)
    return np.abs(shelf * high_pass)


def weighted(channels, rate):
    """Each channel filtered by the K-weighting (zero phase: power per block is what counts)."""
    n = channels.shape[1]
    size = 1 << max(1, (n - 1).bit_length())
    gain = k_weighting(np.fft.rfftfreq(size, 1.0 / rate))
    return np.fft.irfft(np.fft.rfft(channels, size, axis=1) * gain, size, axis=1)[:, :n]


def as_channels(samples):
    """(channels, frames) float array; a mono signal is played on two equal channels."""
    a = np.asarray(samples, dtype=np.float64)
    if a.ndim == 1:
        a = a[None, :]
    if a.shape[0] == 1:
        a = np.vstack([a, a])
    return a


def block_powers(samples, rate, hop_fraction=0.25):
    """Mean K-weighted power summed over the channels of each 400 ms block, the blocks
    overlapping by three quarters; a sound shorter than a block is one block padded with
    silence."""
    k = weighted(as_channels(samples), rate)
    block = int(round(BLOCK_SECONDS * rate))
    if k.shape[1] < block:
        k = np.pad(k, ((0, 0), (0, block - k.shape[1])))
    energy = np.concatenate([np.zeros((k.shape[0], 1)), np.cumsum(k * k, axis=1)], axis=1).sum(axis=0)
    hop = max(1, int(block * hop_fraction))
    starts = np.arange(0, k.shape[1] - block + 1, hop)
    return (energy[starts + block] - energy[starts]) / block


def lufs(power):
    return -0.691 + 10 * math.log10(max(power, 1e-20))


def momentary_max(samples, rate):
    """The loudest 400 ms, in LUFS (blocks every 10 ms, so no onset falls between two)."""
    hop = 0.01 / BLOCK_SECONDS
    return lufs(float(block_powers(samples, rate, hop).max()))


def integrated(samples, rate):
    """The gated loudness of a whole piece, in LUFS."""
    powers = block_powers(samples, rate)
    loud = powers[[lufs(p) > ABSOLUTE_GATE for p in powers]]
    if loud.size == 0:
        return ABSOLUTE_GATE
    gate = lufs(float(loud.mean())) + RELATIVE_GATE
    kept = loud[[lufs(p) > gate for p in loud]]
    return lufs(float(kept.mean()))


def true_peak(samples):
    """The highest level the waveform reaches between its samples too (oversampled four
    times), as a fraction of full scale. The waveform passes its sample peak by a few dB at
    most, so only the stretches that come within 6 dB of it are oversampled, each with a
    margin on both sides that keeps the ringing at the cut's edges out of the measure."""
    a = as_channels(samples)
    peak = float(np.abs(a).max())
    n = a.shape[1]
    for stretch in np.unique(np.nonzero(np.abs(a).max(axis=0) > peak / 2)[0] // PEAK_STRETCH):
        first, last = stretch * PEAK_STRETCH, min(n, (stretch + 1) * PEAK_STRETCH)
        start, end = max(0, first - PEAK_MARGIN), min(n, last + PEAK_MARGIN)
        segment = a[:, start:end]
        up = np.fft.irfft(np.fft.rfft(segment, axis=1), segment.shape[1] * OVERSAMPLING, axis=1) * OVERSAMPLING
        peak = max(peak, float(np.abs(up[:, (first - start) * OVERSAMPLING:(last - start) * OVERSAMPLING]).max()))
    return peak


def decibels(fraction):
    return 20 * math.log10(max(fraction, 1e-12))
