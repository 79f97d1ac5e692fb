#pragma once

#include "engine/Prelude.h"

#include <span>
#include <string>
#include <string_view>

namespace KB {

/// A form that composes a mail to support and hands it to the device's mail program. A subclass supplies the texts.
class ContactManagerBase : public engine::Component {
public:
    /// Each may be absent.
    struct View {
        Ref<ui::Dropdown> _dropdown;
        Ref<ui::InputField> _gmailInputField;
        Ref<ui::Text> _titleText;
        Ref<ui::Text> _descriptionText;
        Ref<ui::Text> _exampleMailAddressText;
        Ref<ui::Text> _errorText;
    };

    struct MailCategory {
        std::string_view name;
        std::string_view bodyTemplate;
    };

    /// The stored key of the support address is named after the concrete class.
    ContactManagerBase(std::string_view className, const View& view);

    virtual std::string MailAddressKey() const;
    virtual std::string MailAddress() const;
    virtual void SetMailAddress(std::string address);

    virtual std::string TitleText() const = 0;
    virtual std::string DescriptionText() const = 0;
    virtual std::string ErrorText() const = 0;
    virtual std::string ExampleMailAddress() const = 0;
    virtual std::string GenerateId() const = 0;
    virtual std::string PublicId() const = 0;
    /// The line between what the player writes and the device's details.
    virtual std::string Caution() const = 0;
    virtual std::span<const MailCategory> Category() const = 0;

    virtual void Initialize();
    void OnEnable() override { Initialize(); }

    /// Shows the error for two seconds, unless it is showing.
    virtual void ErrorGmail();
    /// Runs the action after that many scaled seconds, if the form is still shown.
    virtual void DelayProcess(float seconds, Action action);
    virtual Routine DelayProcessThread(float seconds, Action action);

    virtual void OpenMailer();

    virtual void OnValueChangedDropDown() {}
    virtual void OnValueChangedInputField() {}
    virtual void SetDropDown() { SetDropDown(Category()); }
    virtual void SetDropDown(std::span<const MailCategory> categories);
    virtual void ChangeDropDown();
    void OnValueChengeToggle(int index) { _nowSelectToggleIndex = index; }

private:
    /// What the player entered, up to any "@"; empty when that is no user name.
    std::string EnteredUserName() const;
    std::string Body(std::string_view categoryName, std::string_view webmailAddress) const;

    std::string className;
    View view;
    std::string _mailAddressDfault;
    int _nowSelectToggleIndex = 0;
    int _dropDownIndex = 0;
};

} // namespace KB
