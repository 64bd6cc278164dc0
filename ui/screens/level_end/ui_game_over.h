#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game/audio/sound_handle.h"
#include "ui/framework/ui_element_base.h"

namespace engine {
class Button;
class Label;
class ParticleSystem;
class Picture;
class RawPicture;
class RenderTexture;
}  // namespace engine

namespace game {

/// Ends a level: a photo of the finished look, the client's comment, the rewards and an offer to double the coins.
class UI_GameOver : public UI_Popup {
public:
    static void Describe(engine::Schema<UI_GameOver>& schema);

    /// Raised when the level's own coins have been counted.
    static engine::Event<>& OnStartCountingXP();

    void ClickedNextLevel();
    void ClickedSponsorCollect() { ClickedNextLevel(); }
    void ClickedRetry();
    void ClickedRV();

    using UI_Popup::Close;
    /// Pays whatever has not been counted yet.
    void Close(engine::Action onComplete) override;

    void ResumeAnimations();
    void SoundSFXClaimButton();
    void SoundSFXPop();
    void TryRankUp() {}

private:
    struct Rewards {
        int followers = 0;
        int likes = 0;
        int coins = 0;
    };

    void OnElementShown() override;
    void OnFrame() override;
    void OnDisabled() override;

    engine::Routine EnableUI();
    engine::Routine TakeScreenShot();
    /// A peel-mask client brings her photo with her.
    void ShowPeelMaskPhoto();
    void RenderPhoto();
    engine::Routine DressUpPhoto();
    void ShowPhotos(bool show);
    /// Those under the popup, which would show through the photo overlay.
    void ShowParticles(bool show);
    void ShowClient();
    void Leave(std::string missionStartedType, engine::Action next);

    void PrepareRewards();
    /// Each hands over that part of what is still `unpaid`.
    void PayFollowers();
    void PayLikes();
    void PayCoins();
    engine::Routine CountUpRewards();
    engine::Routine CountUpFollowers(float dur);
    engine::Routine CountUpLikes(float dur);
    engine::Routine CountUpCurrency(int startValue, int multiplier, bool isRVcounter);
    engine::Routine CountUpDoubling();
    void UpdateBtnStates();

    engine::Ref<engine::Object> bg;
    engine::Ref<engine::Object> bgSponsor;
    engine::Ref<engine::Object> winPivot;
    engine::Ref<engine::Object> losePivot;
    engine::Ref<engine::Button> x2MoneyRVBtn;
    engine::Ref<engine::Button> x2MoneyNoThx;
    engine::Ref<engine::Button> nextBtnNoRvs;

    engine::Ref<engine::Object> regularLayout;
    engine::Ref<engine::RawPicture> photo;
    engine::Ref<engine::Picture> clientPortrait;
    engine::Ref<engine::Label> clientFlavourText;
    engine::Ref<engine::Label> standardfollowerCounter;
    engine::Ref<engine::Label> standardlikeCounter;
    engine::Ref<engine::Label> standardcurrencyCounter;
    engine::Ref<engine::ParticleSystem> regularCoinPFX;
    std::vector<std::string> regularClienComment;

    engine::Ref<engine::Object> sponorLayout;
    engine::Ref<engine::RawPicture> sponsorPhoto;
    engine::Ref<engine::Picture> clientSponsorPortrait;
    engine::Ref<engine::Label> sponsorFlavourText;
    engine::Ref<engine::Label> sponsorfollowerCounter;
    engine::Ref<engine::Label> sponsorlikeCounter;
    engine::Ref<engine::Label> sponsorcurrencyCounter;
    engine::Ref<engine::ParticleSystem> sponsorCoinPFX;

    // The standard or the sponsor's, whichever this showing uses.
    engine::Ref<engine::Label> followerCounter;
    engine::Ref<engine::Label> likeCounter;
    engine::Ref<engine::Label> currencyCounter;
    engine::Ref<engine::ParticleSystem> coins;

    Rewards earned;
    Rewards unpaid;
    engine::RoutineHandle counting;
    SoundHandle audioCount;
    std::shared_ptr<engine::RenderTexture> rt;
    std::shared_ptr<engine::RenderTexture> photoFilterResultRT;  ///< Takes the place of `rt`, once dressed up.
    float speedupScale = 1;
    bool isTakingScreenshot = false;
    bool isApplyingFilter = false;
    bool isWaitingForInterstitial = true;
    bool hasTrackedImpression = false;
    bool isOfferOver = false;  ///< The player has doubled the coins, or is leaving.
};

}  // namespace game
