/*
 * Fills the contact form each time it is enabled and, on sending, builds a mailto link from the
 * entered name, the chosen category and details of the device. Initialize draws its texts and
 * categories from the subclass's virtual methods. OpenMailer checks the entry, writes the
 * completed address back into the field and opens the link. _dropDownIndex keeps the chosen
 * category, so that filling the dropdown again does not lose it.
 */
#include "menus/contact/ContactManagerBase.h"

#include "engine/assets/Settings.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/data/Data.h"
#include "services/device/Device.h"

namespace KB {
namespace {

constexpr float ErrorSeconds = 2;

// Skips a label that the scene does not have.
void Fill(Ref<ui::Text> label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

} // namespace

ContactManagerBase::ContactManagerBase(std::string_view className, const View& view)
    : className(className), view(view), _mailAddressDfault(engine::Settings("Contact").GetString("supportAddress")) {}

std::string ContactManagerBase::MailAddressKey() const {
    return className + ".MailAddressKey";
}

std::string ContactManagerBase::MailAddress() const {
    // A stored address wins over the one from the settings, which serves until one has been saved.
    return engine::Prefs::GetString(MailAddressKey(), _mailAddressDfault);
}

void ContactManagerBase::SetMailAddress(std::string address) {
    engine::Prefs::SetString(MailAddressKey(), std::move(address));
}

void ContactManagerBase::Initialize() {
    Fill(view._titleText, TitleText());
    Fill(view._descriptionText, DescriptionText());
    Fill(view._exampleMailAddressText, ExampleMailAddress());
    if (view._errorText) {
        view._errorText->SetText(ErrorText());
        // Hidden at every enabling, since an error whose timer stopped with the form would
        // otherwise still be showing.
        view._errorText->GetNode().SetActive(false);
    }
    SetDropDown();
}

void ContactManagerBase::ErrorGmail() {
    // A call while the error shows starts no second timer, so the text goes two seconds after the
    // first call.
    if (!view._errorText || view._errorText->GetNode().IsActive()) {
        return;
    }
    const Node error = view._errorText->GetNode();
    error.SetActive(true);
    // The node is captured by value, because the local is gone by the time the action runs.
    DelayProcess(ErrorSeconds, [error] { error.SetActive(false); });
}

void ContactManagerBase::DelayProcess(float seconds, Action action) {
    StartRoutine(DelayProcessThread(seconds, std::move(action)));
}

// The action is taken by value, so the coroutine's frame owns it across the wait; a reference
// could dangle by then.
Routine ContactManagerBase::DelayProcessThread(float seconds, Action action) {
    co_await engine::Wait(seconds);
    engine::Invoke(action);
}

void ContactManagerBase::OpenMailer() {
    const std::string userName = EnteredUserName();
    // Empty stands for a blank field, the example left in place, or text that begins with "@".
    if (userName.empty()) {
        ErrorGmail();
        return;
    }
    const std::string webmailAddress = userName + engine::Settings("Contact").GetString("webmailDomain");
    view._gmailInputField->SetText(webmailAddress);

    auto& device = engine::Use<services::Device>();
    const std::string category = view._dropdown ? view._dropdown->Caption()->GetText() : "";
    const std::string subject = device.ProductName() + (view._dropdown ? " 【" + category + "】" : "");
    if (const std::string address = MailAddress(); !address.empty()) {
        // Subject and body are percent-encoded, because a raw line break, space or "&" would break
        // the link's query or cut it short.
        device.OpenUrl(engine::Format("mailto:{0}?subject={1}&body={2}", address, engine::PercentEncode(subject),
                                      engine::PercentEncode(Body(category, webmailAddress))));
    }
}

void ContactManagerBase::SetDropDown(std::span<const MailCategory> categories) {
    if (!view._dropdown) {
        return;
    }
    std::vector<std::string> names;
    for (const MailCategory& category : categories) {
        names.emplace_back(category.name);
    }
    // Copied before SetOptions, so that the choice survives should the new options raise a change
    // that ends in ChangeDropDown.
    const int chosen = _dropDownIndex;
    view._dropdown->SetOptions(std::move(names));
    view._dropdown->SetValue(chosen);
}

void ContactManagerBase::ChangeDropDown() {
    _dropDownIndex = view._dropdown->Value();
}

std::string ContactManagerBase::EnteredUserName() const {
    if (!view._gmailInputField || !view._exampleMailAddressText) {
        return "";
    }
    const std::string& text = view._gmailInputField->GetText();
    // "ann@x" gives "ann". Without an "@", find returns npos and substr keeps the whole text.
    return text == view._exampleMailAddressText->GetText() ? "" : text.substr(0, text.find('@'));
}

std::string ContactManagerBase::Body(std::string_view categoryName, std::string_view webmailAddress) const {
    const std::span<const MailCategory> categories = Category();
    // Matched by the displayed name, not the index. When nothing matches, the template part is
    // left empty and the caution and details still follow.
    const auto category = std::find_if(categories.begin(), categories.end(),
                                       [categoryName](const MailCategory& each) { return each.name == categoryName; });
    const auto& device = engine::Use<services::Device>();
    // The public id: the private one is the account's only credential, and has no place in a mail.
    return engine::Format("{0}\n\n{1}\n\n"
                          "Gmail    : {2}\n"
                          "UserID   : {3}\n"
                          "Ver      : {4}\n"
                          "OS       : {5}\n"
                          "Device   : {6}\n"
                          "Language : {7}\n",
                          category != categories.end() ? category->bodyTemplate : "", Caution(), webmailAddress,
                          Data::PublicId(), device.AppVersion(), device.OperatingSystem(), device.Model(),
                          services::NameOf(device.Language()));
}

} // namespace KB
