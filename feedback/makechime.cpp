// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
// Writes the completion chime: a short rising arpeggio of four soft bell tones
// (C, E, G and the C above), 16-bit mono PCM at 44.1 kHz, about 0.7 s long.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double Length = 0.72;   // seconds
constexpr double NoteGap = 0.085; // between the starts of two notes
constexpr double Frequencies[] = {523.25, 659.25, 783.99, 1046.50};

std::vector<double> synthesize()
{
    const auto count = static_cast<std::size_t>(Length * SampleRate);
    std::vector<double> samples(count, 0.0);
    for (std::size_t note = 0; note < std::size(Frequencies); ++note) {
        const double start = note * NoteGap;
        const double f = Frequencies[note];
        for (std::size_t i = static_cast<std::size_t>(start * SampleRate); i < count; ++i) {
            const double t = double(i) / SampleRate - start;
            const double attack = std::min(1.0, t / 0.004);
            const double decay = std::exp(-t / 0.16);
            const double w = 2 * std::numbers::pi * f * t;
            // A bell-like tone: the fundamental with two quieter, faster-fading partials.
            samples[i] += attack * decay
                          * (std::sin(w) + 0.35 * std::exp(-t / 0.06) * std::sin(2 * w)
                             + 0.12 * std::exp(-t / 0.04) * std::sin(3 * w));
        }
    }
    // A short fade at the end so that the sound stops without a click.
    const std::size_t fade = SampleRate / 50;
    for (std::size_t i = 0; i < fade; ++i)
        samples[count - 1 - i] *= double(i) / fade;
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    for (double &s : samples)
        s *= 0.7 / peak;
    return samples;
}

void put16(std::ofstream &out, std::uint16_t v)
{
    const char bytes[] = {char(v & 0xFF), char(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream &out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
        return 2;
    }
    const std::vector<double> samples = synthesize();
    const auto dataBytes = std::uint32_t(samples.size() * 2);

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16); // size of the format chunk
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, SampleRate);
    put32(out, SampleRate * 2); // bytes per second
    put16(out, 2);              // bytes per frame
    put16(out, 16);             // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (double s : samples)
        put16(out, std::uint16_t(std::int16_t(std::lround(s * 32767))));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
