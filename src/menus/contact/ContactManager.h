/*
 * Ties the contact form to this game by overriding the base class's text queries and naming the
 * class for its stored settings.
 */
#pragma once

#include "menus/contact/ContactManagerBase.h"

/// The game's contact form, with its texts in the stored language.
class ContactManager final : public KB::ContactManagerBase {
public:
    // The name becomes part of a storage key, so changing it would leave an address saved earlier
    // unread.
    explicit ContactManager(const View& view) : ContactManagerBase("ContactManager", view) {}

    std::string TitleText() const override;
    std::string DescriptionText() const override;
    std::string ErrorText() const override;
    std::string ExampleMailAddress() const override;
    std::string GenerateId() const override { return "GenerateId"; }
    std::string PublicId() const override { return "PublicId"; }
    std::string Caution() const override;
    std::span<const MailCategory> Category() const override;
};
