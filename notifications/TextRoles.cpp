#include "notifications/TextRoles.h"

namespace {
// The artwork's ink: near-black for what the pop-up says, black for the product's name.
constexpr COLORREF kBodyInk = 0x222222;
constexpr COLORREF kCaptionInk = 0x000000;
} // namespace

COLORREF TextRoleColour(TextRole role)
{
    switch (role)
    {
    case TextRole::Caption:
        return kCaptionInk;
    case TextRole::Title:
    case TextRole::Warning:
    case TextRole::Body:
    default:
        return kBodyInk;
    }
}
