/*
 * Adapts the common menu manager to each game through its two hooks. `ShowPopUpMenu` calls
 * `Announce` when a popup newly opens, and the override picks the sound and what the back key will
 * do; `Greet` runs on the first visit to the home scene. The remaining methods hand button presses
 * on to the scene's service or ads manager.
 */
#include "framework/menu/menu_managers.h"

#include "framework/game/ads_managers.h"
#include "framework/game/rate.h"
#include "framework/input/escape_button_manager.h"
#include "framework/sound/sound_managers.h"
#include "shell/bridge/service.h"

namespace playhouse {

void MenuManager1::Announce(const std::string& popup) {
    // Only the home prompt departs from the base, whose entry would close it instead of answering
    // yes.
    if (popup != "PopUpAreYouSure") return GameMenuManager::Announce(popup);
    PlaySound(&GameSoundManager::PopUpShow);
    AddEscapeButonFunction("ButtonHomeYesClicked");
}

void MenuManager_to::Announce(const std::string& popup) {
    PlaySound(&GameSoundManager::PopUpShow);
    if (popup == "PopUpAreYouSure") {
        AddEscapeButonFunction("ButtonHomeYesClicked");
    } else if (popup != "PopUpPause") {
        AddEscapeButonFunction("ClosePopUpMenu_toEsc", popup);
    }
}

void MenuManager_to::Greet() {
    // At most one greeting opens: a due rating prompt takes the daily reward's place.
    if (!Rate::TakeDuePrompt()) return GameMenuManager::Greet();
    if (const Ref<Object> ratePopUp = object().FindChild("PopUps/PopUpRate")) ShowPopUpMenu(*ratePopUp);
}

void MenuManagerFlower::OnFrame() {
    if (Scenes().active() != "Gameplay2") return;
    // Set anew every frame, so the buttons follow an offer that changes while the scene is open.
    // Either may be absent.
    for (const Ref<Object>& button : {CommentBtn, VideoBtn}) {
        if (button) button->SetActive(GlobalValue::VideosOffered());
    }
}

void MenuManagerFlower::Announce(const std::string& popup) {
    if (const auto sounds = Live<GameSoundManager>()) sounds->Play_PopUpShow(0.05f);
    AddEscapeButonFunction("ClosePopUpMenuEsc", popup);
    Service::OfScene()->CallShowAds();
}

void MenuManagerFlower::Greet() {
    if (!Rate::TakeDuePrompt()) GameMenuManager::Greet();
}

void MenuManagerFlower::commentVideo() {
    Service::OfScene()->CallComment(CommentOrder::Reward);
}

void MenuManagerFlower::CoinFreeVideo() {
    Service::OfScene()->CallVideo(VideoOrder::HundredGems);
}

void TattooMenuManager::OpenPrivacyPolicyLink() {
    Host().OpenAddress(Live<TattooAdsManager>()->privacyPolicyLink);
}

void TattooMenuManager::TestVideo() {
    // Set before the call, so that the flag is already up when the reward is paid.
    Live<TattooAdsManager>()->bVideoTattoo = true;
    Live<TattooAdsManager>()->VideoRewarded();
}

}  // namespace playhouse
