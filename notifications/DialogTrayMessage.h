#pragma once
#include "jnCommonGUI/HyperLinkIcon.h"
#include "notifications/TrayNotification.h"

// The warning shown when Windows shuts down while disk tasks are still queued. It offers to
// cancel the shutdown (first button, answer 1) or to let it go on (second button, answer 0);
// unanswered it slides back after 30 seconds with the answer 0.
extern const PopupDescription kShutdownWarningPopup;

class DialogTrayMessage : public CTrayNotification<DialogTrayMessage>
{
public:
    DialogTrayMessage();
    ~DialogTrayMessage() override;

    const CHyperLinkIcon& InfoLink() const { return m_infoLink; }

    // The information link, prepared but left hidden.
    void PrepareDialog() override;
    // The link's icon and gap for the new resolution.
    void OnDpiRelayout(UINT before) override;

private:
    CHyperLinkIcon m_infoLink;
};
