#include "tools/pack/sound/SoundStep.h"

#include "tools/pack/Parallel.h"
#include "tools/pack/sound/Synthesiser.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>

namespace pack {

namespace {

// Raise this when a change to the builder alters how scores sound, so that cached sounds are made again.
constexpr int kSoundVersion = 1;
constexpr int kKilobitsPerSecond = 160;
constexpr int kQuickEncoding = 5;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder openEncoder()
{
    // LAME fills tables that all encoders share while it sets one up.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    Encoder lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), kQuickEncoding);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("cannot set up the MP3 encoder");
    return lame;
}

std::string encodeMp3(const Stereo& mix)
{
    const Encoder lame = openEncoder();
    const int count = int(mix[0].size());
    // Twice the worst case that lame.h gives for one call, which leaves room for the flush.
    std::vector<unsigned char> bytes(2 * (mix[0].size() * 5 / 4 + 7200));
    const int body =
        lame_encode_buffer_ieee_float(lame.get(), mix[0].data(), mix[1].data(), count, bytes.data(), int(bytes.size()));
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, int(bytes.size()) - body);
    if (tail < 0)
        throw std::runtime_error("the MP3 encoder failed");
    // The first frame tells decoders how much padding to drop; without it a loop has a gap.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace

void buildSounds(Build& build)
{
    std::map<std::string, std::string> files;
    for (const std::string& source : build.sources("", ".score"))
        files[source] = build.read(source);
    const std::vector<Sound> sounds = readScores(files);
    parallelFor(sounds.size(), [&](std::size_t index) {
        const Sound& sound = sounds[index];
        const std::string key = fmt::format("sound {} {}", kSoundVersion, sound.definition);
        build.write(sound.path, build.cached(key, [&] { return encodeMp3(synthesise(sound)); }));
    });
}

} // namespace pack
