/*
 * Turns mono samples into the bytes of a WAV or an MP3 file, both at kSampleRate. The WAV header
 * and data are put together by hand and cannot report an error; the MP3 goes through LAME, whose
 * failures come back as a Result.
 */
#include "packer/sound/Encode.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>

namespace velk::packer {
namespace {

constexpr int kKilobitsPerSecond = 64;
// The most that LAME writes beyond its input's length.
constexpr size_t kLameReserve = 2 * 7200;

// Writes the lowest byte first, as WAV requires: the 16-bit value 0x0102 becomes 02 01. The type
// of the word sets how many bytes are written, so callers name it where the argument's own type
// would be wider.
template <class Word>
void append(std::string& bytes, Word word) {
  for (size_t i = 0; i < sizeof word; ++i) bytes += static_cast<char>(word >> 8 * i);
}

}  // namespace

std::string encodeWav(const Samples& samples) {
  constexpr uint16_t kPcm = 1, kChannels = 1, kSampleBytes = 2;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kSampleBytes);
  std::string bytes = "RIFF";
  // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
  // the data chunk's header make 36, and then come the samples.
  append<uint32_t>(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  append<uint32_t>(bytes, 16);
  append(bytes, kPcm);
  append(bytes, kChannels);
  append<uint32_t>(bytes, kSampleRate);
  append<uint32_t>(bytes, kSampleRate * kSampleBytes);
  append(bytes, kSampleBytes);
  append<uint16_t>(bytes, 8 * kSampleBytes);
  bytes += "data";
  append(bytes, dataBytes);
  // Samples must lie within -1 to 1, as anything louder would wrap round in 16 bits. A sample of
  // 0.7 becomes 22937.
  for (const float sample : samples) append(bytes, static_cast<uint16_t>(std::lround(sample * INT16_MAX)));
  return bytes;
}

Result<std::string> encodeMp3(const Samples& samples) {
  // Starting an encoder rewrites tables that all encoders share.
  static std::mutex oneAtATime;
  const std::lock_guard lock(oneAtATime);

  // The pointer closes the encoder on every way out, including the failures below.
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
  lame_global_flags* lame = encoder.get();
  if (!lame) return failure("the MP3 encoder cannot start");
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_out_samplerate(lame, kSampleRate);
  lame_set_brate(lame, kKilobitsPerSecond);
  lame_set_quality(lame, 7);
  if (lame_init_params(lame) < 0) return failure("the MP3 encoder refuses its settings");

  std::vector<unsigned char> bytes(samples.size() + kLameReserve);
  const int room = static_cast<int>(bytes.size());
  const int body = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                                 bytes.data(), room);
  // A failed body passes its negative code on to tail, so that one check covers both calls.
  const int tail = body < 0 ? body : lame_encode_flush(lame, bytes.data() + body, room - body);
  if (tail < 0) return failure("the MP3 encoder failed with code {}", tail);
  // The first frame tells a decoder how much padding to drop, so that a loop has no gap.
  lame_get_lametag_frame(lame, bytes.data(), bytes.size());
  // The tag frame replaced bytes at the front and added none, so the length is still body plus
  // tail; the rest of the buffer was spare room.
  return std::string(bytes.begin(), bytes.begin() + body + tail);
}

}  // namespace velk::packer
