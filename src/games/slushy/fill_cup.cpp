#include "games/slushy/fill_cup.h"

#include <array>

#include "framework/framework.h"

namespace playhouse {
namespace {

constexpr float kUnitsPerSecond = 25;
/// Less than this at the bottom of the cup is not worth a blend.
constexpr int kLeastUnitsToBlend = 4;

/// What the band adds to the grain at each of its alphas.
std::array<Rgba, 256> AddedByAlpha(Color color) {
    std::array<Rgba, 256> added;
    for (std::size_t alpha = 0; alpha < added.size(); ++alpha)
        added[alpha] = ToRgba(color * (static_cast<float>(alpha) / 255));
    return added;
}

/// The grain lightened by the flavour, channel by channel. A cup takes thousands of these a second, so they
/// are sums of bytes.
Rgba Tinted(Rgba grain, Rgba added, std::uint8_t alpha) {
    const auto channel = [](int grainByte, int addedByte) {
        return static_cast<std::uint8_t>(std::min(255, grainByte + addedByte));
    };
    return {channel(grain.r, added.r), channel(grain.g, added.g), channel(grain.b, added.b), alpha};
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

    // The last band must still fit into the picture. A missing picture stands in as a pixel, which none fits.
    const int grainRows = SlushiFillBW->height(), bandRows = AddSlushiAlpha->height();
    fillStep = std::max(1, grainRows / maxFillQuantity);
    maxFillQuantity -= bandRows / fillStep;
    maxFillQuantity = std::max(0, std::min(maxFillQuantity, (grainRows - bandRows) / fillStep));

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
    const std::array<Rgba, 256> added = AddedByAlpha(tmpCol);
    for (int y = 0; y < band.height(); ++y) {
        const std::span<const Rgba> shape = band.Row(y), grainRow = grain.Row(bottom + y);
        const std::span<Rgba> slushRow = slush.Row(bottom + y);
        const std::size_t width = std::min(shape.size(), slushRow.size());
        for (std::size_t x = 0; x < width; ++x)
            slushRow[x] = Tinted(grainRow[x], added[shape[x].a], shape[x].a);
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
