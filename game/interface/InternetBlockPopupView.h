#pragma once

// The offline popup as the player sees it, told by InternetBlockPopup when it
// is shown and when it is hidden again. The interface is not drawn yet, so
// this base shows nothing; tests bind one that records.
class InternetBlockPopupView {
public:
    virtual ~InternetBlockPopupView() = default;

    virtual void Show(bool /*fromGameplay*/, bool /*canBeDismissed*/, bool /*isBlocker*/) {}
    virtual void Hide() {}
};
