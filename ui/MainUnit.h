// SPDX-License-Identifier: MIT
// TMainForm, the one main window: the well, the previews, the score column,
// the toolbar and the settings menu, and the engine's view of all of them.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "EngineInterfaces.h"
#include "HeldCtrlRepeat.h"

class QMenu;
class QActionGroup;

namespace Ui {
class TMainForm;
}

namespace zembra {

class SoundPlayer;
class SpriteCanvas;
class TZembra;
class WindowDragger;

// Both the window and the GameWindow the engine is built on: FormCreate passes *this to TZembra,
// which then calls back for images, timers, settings, sounds and score updates.
class TMainForm : public QWidget, public GameWindow {
    Q_OBJECT

public:
    // Delegates with default Settings: the platform's repeat pace, its own Ctrl repeat, and the
    // steady clock.
    explicit TMainForm(SoundPlayer& player, QWidget* parent = nullptr);
    // Each Ctrl repeat drops the engine's piece to the bottom.
    TMainForm(SoundPlayer& player, const HeldCtrlRepeat::Settings& ctrlRepeat, QWidget* parent = nullptr);
    ~TMainForm() override;

    // engine_ is set at the end of construction, in FormCreate.
    TZembra& engine() { return *engine_; }
    Ui::TMainForm& form() { return *ui_; }
    QMenu& MainPopupMenu() { return *popup_; }
    // Entries 1..10; entry 0 unused.
    ImageControl& StarImage(int i) { return *StarImages[i]; }
    HeldCtrlRepeat& ctrlRepeat() { return ctrlRepeat_; }

    // --- commands -----------------------------------------------------------
    // Asks first while a game runs, then starts a new one.
    void startExecute();
    void topauseExecute();
    void closeExecute();
    void xcokExecute();
    // Toggles N10, which decides whether PlaySoundRes plays anything.
    void yinxiaoExecute();
    void yinyueExecute();
    void TBAboutClick();
    void TBHelpClick();

    // --- GameWindow ---------------------------------------------------------
    std::unique_ptr<ImageControl> CreateImage() override;
    std::unique_ptr<Timer> CreateTimer() override;
    void ShowGameOverBanner() override;
    void HideLevelMessage() override;
    void SetPauseCommandEnabled(bool on) override;
    void SetAdvancedModeEnabled(bool on) override;
    bool ClearEffectChecked() const override;
    bool NormalModeChecked() const override;
    bool ClockwiseChecked() const override;
    void PlaySoundRes(const std::string& name) override;
    void UpdateScoreDisplay() override;
    int LevelShown() const override { return levelShown_; }

protected:
    // Ctrl repeat sees the key before the game keys act on it.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void startNewGame();
    void FormCreate();
    void FormKeyDown(QKeyEvent* event);
    void FormKeyUp(QKeyEvent* event);
    void setUpControls();
    void setUpToolbar();
    void setUpMenu();
    void setUpCommands();
    void setSpeed(int interval);

    std::unique_ptr<Ui::TMainForm> ui_;
    SoundPlayer& player_;
    QMenu* popup_ = nullptr;
    // Index 0 stays empty; FormCreate fills 1 onward, and star 1 is shown whenever a game starts.
    std::array<std::unique_ptr<ImageControl>, 11> StarImages;
    std::unique_ptr<TZembra> engine_;
    std::unique_ptr<WindowDragger> dragger_;
    // Declared after engine_, so destroyed before the engine its repeat calls.
    HeldCtrlRepeat ctrlRepeat_;
    // Passed to PlanScoreDisplay; it changes only on promotion or a new game.
    int levelShown_ = 0;
};

}  // namespace zembra
