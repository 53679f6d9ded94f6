#include "games/slushy/fill_cup.h"

#include <array>

#include "framework/framework.h"

namespace playhouse {
namespace {

constexpr float kUnitsPerSecond = 25;
/// Less than this at the bottom of the cup is not worth a blend.
constexpr int kLeastUnitsToBlend = 4;

/// Each byte as a share of 255, as `ToColor` gives it.
constexpr std::array<float, 256> kByteShares = [] {
    std::array<float, 256> shares{};
    for (std::size_t byte = 0; byte < shares.size(); ++byte) shares[byte] = static_cast<float>(byte) / 255.f;
    return shares;
}();

/// The flavour that the band adds at each of its alphas.
std::array<Color, 256> FlavourByAlpha(Color color) {
    std::array<Color, 256> flavours;
    for (std::size_t alpha = 0; alpha < flavours.size(); ++alpha)
        flavours[alpha] = color * kByteShares[alpha];
    return flavours;
}

/// The grain lightened by the flavour, channel by channel. A cup takes thousands of these a second, so the
/// shares are looked up rather than divided.
Rgba Tinted(Rgba grain, const Color& flavour, std::uint8_t alpha) {
    const auto channel = [](std::uint8_t grainByte, float added) {
        return static_cast<std::uint8_t>(Clamp01(kByteShares[grainByte] + added) * 255);
    };
    return {channel(grain.r, flavour.r), channel(grain.g, flavour.g), channel(grain.b, flavour.b), alpha};
}

}  // namespace

FillCup::FillCup() {
    Answers("StartFillingCup", &FillCup::StartFillingCup);
    Answers("StopFillingCup", &FillCup::StopFillingCup);
}

void FillCup::OnStart() {
    const GameData& data = SlushyData();
    if (data.bringsRefill()) ResumeAfterRefill();
    if (!texture) texture = Texture::Make(SlushiFillBW->width(), SlushiFillBW->height(), ToRgba(kClearWhite));
    SlushyImage->texture = texture;

    // The last band must still fit into the picture.
    fillStep = SlushiFillBW->height() / maxFillQuantity;
    maxFillQuantity -= AddSlushiAlpha->height() / fillStep;

    if (data.FinishedCupSprite) CupFront->sprite = data.FinishedCupSprite;
}

void FillCup::ResumeAfterRefill() {
    const GameData& data = SlushyData();
    BlenderFill->color = BlenderSplash->color = slushyFlavorSlider->SlushOf(data.selectedFlavor).color;
    if (!data.SlushImage) return;
    texture = data.SlushImage;
    fillQuantityTmp = fillQuantity = data.SlushFillQuantity;
    addColor = addColorOld = tmpCol = data.SlushLastUsedColor;
}

void FillCup::SaveSlushFillData() const {
    GameData& data = SlushyData();
    data.SlushImage = texture;
    data.SlushFillQuantity = fillQuantity;
    data.SlushLastUsedColor = tmpCol;
}

void FillCup::StartFillingCup(int colorIndex) {
    PlaySound(&SoundManager::FillCup);
    SetColor(colorIndex);
    bAddSlushy = true;
}

void FillCup::StopFillingCup() {
    StopSound(&SoundManager::FillCup);
    bAddSlushy = false;
}

void FillCup::SetColor(int colorIndex) {
    const Color next = FlavorColors.at(colorIndex);
    addColorOld = fillQuantity < kLeastUnitsToBlend ? next : BlendedColor();
    addColor = next;
    colorChangePlace = fillQuantity;
}

Color FillCup::BlendedColor() const {
    const float unitsSinceChange = fillQuantity - colorChangePlace;
    return Lerp(addColorOld, addColor, unitsSinceChange / AddSlushiAlpha->height());
}

void FillCup::OnFrame() {
    if (!bAddSlushy) return;
    fillQuantityTmp += kUnitsPerSecond * Time().delta();
    if (fillQuantityTmp > fillQuantity && fillQuantity < maxFillQuantity) {
        ++fillQuantity;
        AddSlushy();
        slushyFlavorSlider->DecreaseSlushyInContainer();
    }
    if (fillQuantity == maxFillQuantity) FinishCup();
}

void FillCup::AddSlushy() {
    tmpCol = fillQuantity < kLeastUnitsToBlend ? addColor : BlendedColor();

    const Pixels& band = AddSlushiAlpha->pixels();
    const Pixels& grain = SlushiFillBW->pixels();
    Pixels& slush = texture->Edit();
    const int bottom = fillQuantity * fillStep;
    const std::array<Color, 256> flavours = FlavourByAlpha(tmpCol);
    for (int y = 0; y < band.height(); ++y) {
        for (int x = 0; x < band.width(); ++x) {
            const std::uint8_t alpha = band.At(x, y).a;
            slush.At(x, bottom + y) = Tinted(grain.At(x, bottom + y), flavours[alpha], alpha);
        }
    }
}

void FillCup::FinishCup() {
    StopFillingCup();
    SaveSlushFillData();
    SceneMessage("CupFull", {}, Receiver::Required);
    slushyFlavorSlider->HandleUp();
    slushyFlavorSlider->EnableMove(false);
}

}  // namespace playhouse
