#pragma once

#include "games/tattoo/tattoo_salon_gameplay.h"

namespace playhouse {

/// A row of tiles in the salon. Where videos are offered, all but the first few must be unlocked by one.
class SalonMenu : public Component {
public:
    Ref<TattooSalonGameplay> gameplay;
    Ref<Object> ButtonsHolder;  ///< Its children are the tiles, in order.

    /// The item is counted from 1.
    void ButtonSelectDecoration(int number);

protected:
    SalonMenu(TattooGameData::UnlockGroup group, int count, int free);

    void OnStart() override;
    virtual void Use(int item) = 0;
    /// Gives the picture on an item's tile.
    Image& PictureOf(int item) const;

private:
    std::span<bool> unlocked() { return std::span(unlocked_).first(count_); }
    bool IsLocked(int item) const;
    void AskForVideo(int item);
    void EndWatchingVideoDecoration();
    void ShowBadges();

    TattooGameData::UnlockGroup group_;
    int count_;
    std::array<bool, kStencilCount> unlocked_{};  ///< Room for the longer menu.
    int decorationToUnlock = 0;
};

/// The stencils.
class DecorationsMenuScript_Girl : public SalonMenu {
public:
    DecorationsMenuScript_Girl() : SalonMenu(TattooGameData::UnlockGroup::Stencils, kStencilCount, 1) {}

    std::vector<Sprite> tattoos;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Use(int item) override;
};

class InkMenuScript : public SalonMenu {
public:
    static constexpr int kInkCount = 22;

    InkMenuScript() : SalonMenu(TattooGameData::UnlockGroup::Inks, kInkCount, 2) {}

    std::array<Color, kInkCount> InkColors;

protected:
    void OnCreate() override;
    void Use(int item) override;
};

/// Tells the bridge what a video watched in the salon is for.
void AddSalonHooks();

}  // namespace playhouse
