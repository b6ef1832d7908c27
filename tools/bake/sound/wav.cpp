/*
 * Builds the whole WAV file in memory and writes it in one go. Samples and header fields become
 * little-endian bytes, and each chunk's length comes from its finished contents, so the RIFF chunk
 * wraps the others last.
 */
#include "bake/sound/wav.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kandoria::bake::sound {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kPcm = 1;
constexpr int kChannels = 1;

std::string little_endian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string chunk(const std::string& tag, const std::string& contents) {
  return tag + little_endian(contents.size(), 4) + contents;
}

}  // namespace

void write_wav(const std::filesystem::path& file, const Signal& signal) {
  const std::string format =
      little_endian(kPcm, 2) + little_endian(kChannels, 2) + little_endian(kSampleRate, 4) +
      little_endian(kSampleRate * kBytesPerSample, 4) + little_endian(kBytesPerSample, 2) +
      little_endian(8 * kBytesPerSample, 2);
  std::string data;
  for (const double sample : signal) {
    // Full scale 1 becomes 32767, and -1 becomes -32767, whose low two bytes come out as 01 80.
    data += little_endian(std::lround(sample * INT16_MAX), kBytesPerSample);
  }
  std::ofstream out(file, std::ios::binary);
  out << chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
  // Closing flushes what is still buffered, so the check below also sees a late failure.
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace kandoria::bake::sound
