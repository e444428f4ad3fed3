#pragma once

#include <string>

// What the message line puts on screen, told by MessagesManager. The
// interface is not drawn yet, so this base shows nothing; tests bind one that
// records.
class MessagesView {
public:
    virtual ~MessagesView() = default;

    // `txt` is the localization key of a message that is never empty.
    virtual void ShowLocalizedMessage(const std::string& /*txt*/, float /*duration*/) {}
    virtual void HideMessage() {}
    virtual void ForceHideMessage() {}
};
