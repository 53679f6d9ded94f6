#pragma once

#include "games/slushy/slushy_flavors_slider.h"

namespace playhouse {

/// Paints the slush into the cup while a handle is held: from the bottom up, one band for each unit poured,
/// and blending from one flavour into the next. Sends "CupFull" to the scene.
class FillCup : public Component {
public:
    FillCup();

    std::vector<Color> FlavorColors;
    TextureRef SlushiFillBW;    ///< The grain of a full cup, to which the colour is added; 256 rows or more.
    TextureRef AddSlushiAlpha;  ///< The shape of one band.
    Ref<RawImage> SlushyImage;
    Ref<Image> CupFront;
    /// Seen in a refill, in the colour of its flavour.
    Ref<Image> BlenderFill, BlenderSplash;
    Ref<SlushyFlavorsSlider> slushyFlavorSlider;

    void StartFillingCup(int colorIndex);
    void StopFillingCup();
    /// Hands the cup, as far as it is poured, to the scenes that follow.
    void SaveSlushFillData() const;

    bool pouring() const { return bAddSlushy; }
    Color pouredColor() const { return addColor; }
    Color topColor() const { return tmpCol; }
    /// From 0 for an empty cup to 1 for a full one.
    float fullness() const { return static_cast<float>(fillQuantity) / maxFillQuantity; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void ResumeAfterRefill();
    void SetColor(int colorIndex);
    Color BlendedColor() const;
    void AddSlushy();
    void FinishCup();

    TextureRef texture;
    bool bAddSlushy = false;

    // In units of `fillStep` rows.
    int fillStep = 0;
    int maxFillQuantity = 256;
    int fillQuantity = 0;
    float fillQuantityTmp = 0;  ///< What is due by the clock.
    int colorChangePlace = 0;

    Color addColorOld, addColor;  ///< The blend runs from the one to the other,
    Color tmpCol;                 ///< and has come this far.
};

}  // namespace playhouse
