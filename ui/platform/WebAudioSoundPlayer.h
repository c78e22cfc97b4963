// SPDX-License-Identifier: MIT
// The sound player in a web page, on the Web Audio API: each WAVE image is
// turned into an audio buffer once, and one source plays at a time, so that
// a new sound cuts the one playing. The browser lets audio start only after
// a user gesture: a game key is one, and the output is resumed there.
// Without an audio output the game stays silent, and says nothing of it.
#pragma once

#include "SoundPlayer.h"

namespace zembra {

class WebAudioSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& name, const QByteArray& wav) override;
    // While no game runs the output is suspended once it falls silent: an
    // idle page keeps no audio thread busy.
    void setGameRunning(bool running) override;
    // Creates the audio context (suspended until the first gesture).
    void openInBackground() override;
};

}  // namespace zembra
