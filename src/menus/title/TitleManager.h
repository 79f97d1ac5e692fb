#pragma once

#include "engine/Prelude.h"

class DeleteAccountPanel;
class GachaManager;
class LifeUseAnim;
class LoginBonusManager;
class SettingManager;

/// Runs the main menu. On each visit it reports the player's profile, forgets the last match and chooses the one
/// dialog, if any, that greets the player. Its buttons lead to the other scenes.
class TitleManager final : public engine::Component {
public:
    struct View {
        Ref<SettingManager> settingManager;
        Ref<ui::Image> titleLogo;
        /// The offer of the tutorial.
        Node tutorialDialog;
        Node exitDialog;
        /// The parent of the racket on show.
        Node playerRacketModel;
        Ref<DeleteAccountPanel> deleteAccountPanel;
        Ref<LoginBonusManager> loginBonusManager;
        Ref<GachaManager> gachaManager;
        Node lifeAnimationContent;
        Ref<LifeUseAnim> lifeUseAnim;
        Node updateContentsDialog;
        Ref<ui::Text> updateContentsText;
    };

    /// The buttons refer to the manager, so it is made first and connected afterwards.
    void Connect(View sceneView) { view = sceneView; }

    void RacketSelectButton();
    void PlayDataButton();
    /// To all the lessons in order.
    void TutorialMove();
    /// To this lesson alone.
    void TutorialSelectMove(int lessonNumber);
    void ClickTutorialSkip();
    void LanguageChenge();
    void LanguageCheck();

    /// Shows the update notice once for each version that replaces an older one.
    void UpdateDialogOpenCheck();

    /// For developers, to try the ads.
    void OpenBanner();
    void OpenInterstitial();
    void OpenRewardMovie();

    void OnCreate() override { *Instance = this; }
    void OnStart() override;
    void OnFrame() override;

    inline static RunLocal<Ref<TitleManager>> Instance;

private:
    static void ResetMatchStatics();
    void OfferTutorial();
    void ShowRacket();
    void OfferGift();

    View view;
};
