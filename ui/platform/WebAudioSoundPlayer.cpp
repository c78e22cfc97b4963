// SPDX-License-Identifier: MIT
#include "WebAudioSoundPlayer.h"

#include <emscripten.h>

namespace zembra {

namespace {

// The player's state lives on the module: the context, the buffers by the
// address of their WAVE image (which lives as long as the program), the
// source playing and whether a game runs. Every call swallows the browser's
// errors: no output means silence.
EM_JS(void, zembraAudioOpen, (), {
    if (Module.zembraAudio)
        return;
    const audio = Module.zembraAudio = { context: null, buffers: new Map(), source: null, running: false };
    try {
        const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
        if (Context)
            audio.context = new Context({ latencyHint: "interactive" });
    } catch (e) {
        audio.context = null;
    }
});

// Plays a WAVE image, cutting the sound playing. Its audio buffer is read
// from the image the first time, walking its chunks (PCM, 8-bit unsigned or
// 16-bit signed, any channels and rate), and kept, as null where the image
// is not such a one.
EM_JS(void, zembraAudioPlay, (const char* wav, int size), {
    const audio = Module.zembraAudio;
    if (!audio || !audio.context)
        return;
    try {
        const context = audio.context;
        let buffer = audio.buffers.get(wav);
        if (buffer === undefined) {
            buffer = null;
            const view = new DataView(HEAPU8.buffer, wav, size);
            const tag = (at) => String.fromCharCode(view.getUint8(at), view.getUint8(at + 1),
                                                    view.getUint8(at + 2), view.getUint8(at + 3));
            let format = null;
            for (let at = 12; size >= 12 && at + 8 <= size;) {
                const length = view.getUint32(at + 4, true);
                const body = at + 8;
                if (tag(at) === "fmt " && length >= 16) {
                    format = { code: view.getUint16(body, true), channels: view.getUint16(body + 2, true),
                               rate: view.getUint32(body + 4, true), bits: view.getUint16(body + 14, true) };
                } else if (tag(at) === "data" && format && format.code === 1 && format.channels > 0
                           && (format.bits === 8 || format.bits === 16)) {
                    const bytes = format.bits / 8;
                    const frames = Math.floor(Math.min(length, size - body) / (bytes * format.channels));
                    if (frames > 0) {
                        buffer = context.createBuffer(format.channels, frames, format.rate);
                        for (let c = 0; c < format.channels; ++c) {
                            const samples = buffer.getChannelData(c);
                            for (let i = 0; i < frames; ++i) {
                                const p = body + (i * format.channels + c) * bytes;
                                samples[i] = bytes === 2 ? view.getInt16(p, true) / 32768
                                                         : (view.getUint8(p) - 128) / 128;
                            }
                        }
                    }
                    break;
                }
                at = body + length + (length & 1);
            }
            audio.buffers.set(wav, buffer);
        }
        if (audio.source) {
            audio.source.onended = null;
            audio.source.stop();
            audio.source = null;
        }
        if (!buffer)
            return;
        // Within a key's event the browser allows the output to start.
        if (context.state !== "running")
            context.resume().catch(() => {});
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.onended = () => {
            if (audio.source === source)
                audio.source = null;
            if (!audio.running && !audio.source)
                context.suspend().catch(() => {});
        };
        audio.source = source;
        source.start();
    } catch (e) {
    }
});

EM_JS(void, zembraAudioSetRunning, (int running), {
    const audio = Module.zembraAudio;
    if (!audio)
        return;
    audio.running = !!running;
    try {
        if (!running && !audio.source && audio.context && audio.context.state === "running")
            audio.context.suspend().catch(() => {});
    } catch (e) {
    }
});

}  // namespace

std::unique_ptr<SoundPlayer> createSoundPlayer()
{
    return std::make_unique<WebAudioSoundPlayer>();
}

void WebAudioSoundPlayer::openInBackground()
{
    zembraAudioOpen();
}

void WebAudioSoundPlayer::play(const QString&, const QByteArray& wav)
{
    zembraAudioOpen();
    zembraAudioPlay(wav.constData(), static_cast<int>(wav.size()));
}

void WebAudioSoundPlayer::setGameRunning(bool running)
{
    zembraAudioSetRunning(running ? 1 : 0);
}

}  // namespace zembra
