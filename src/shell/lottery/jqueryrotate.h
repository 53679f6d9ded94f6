#pragma once

#include "shell/lottery/indicator.h"

namespace playhouse {

/// The prize wheel, on the lottery popup. It gives four draws a calendar day: the first is free, and the
/// others cost gems or, while videos are offered, are each followed by one.
class Jqueryrotate : public Component {
public:
    enum class Price { Free, Video, Gems, Tomorrow };

    static Ref<Jqueryrotate>& instance() { return InstanceOf<Jqueryrotate>(); }

    Ref<Indicator> indicator;
    Ref<Image> m_turntable;
    Ref<Button> m_closeBtn;
    Ref<Button> m_choujiang;  ///< The draw button.
    Ref<Text> m_choujiang_Label;
    Ref<Image> m_num;  ///< The badge of draws left.
    Ref<Text> m_num_Label;

    bool isRotate = false;
    /// The wheel has stopped, and the next zone under the pointer gives its prize.
    bool CanGetAward = false;

    static Price PriceOfNextDraw();
    void OnJqueryrBtnClick();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool PayForDraw(int draws);
    void JqueryRotation();
    void ShowOffer();

    float InitVelocity = 0;
};

}  // namespace playhouse
