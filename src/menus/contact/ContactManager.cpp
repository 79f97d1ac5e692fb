/*
 * Holds the contact form's texts in two constant tables and answers the base class's queries from
 * the one that fits the stored language. The getters look the language up at each call, so a
 * change of language shows the next time the form asks for its texts.
 */
#include "menus/contact/ContactManager.h"

#include "engine/assets/Settings.h"
#include "foundation/data/Data.h"

#include <array>

namespace {

struct Texts {
    const char* title;
    const char* description;
    const char* error;
    const char* examplePrefix;
    const char* caution;
    // The names also serve as keys: the base class finds a body template by comparing the
    // dropdown's caption with them, and the first match wins, so they must differ within a
    // language.
    std::array<ContactManager::MailCategory, 3> categories;
};

constexpr Texts Japanese{
    .title = "お問い合わせ",
    .description = "※未反映商品のお客様は\n購入した商品の再タップをお試しください。",
    .error = "Gmailアドレスを入力してください！",
    .examplePrefix = "例:",
    .caution = "--------- 以下の内容はそのままで ---------",
    .categories = {{
        {"バグ報告",
         "どのようなバグですか？\n・\n\nどのタイミングで発生しましたか？\n・\n\nその他ご自由に入力してください。\n・"},
        {"課金未反映", "未反映の商品名・個数を入力してください。\n・"},
        {"その他", "ご自由に入力してください。\n・"},
    }},
};

constexpr Texts English{
    .title = "Contact Us",
    .description = "* Customers of unreflected products, please try re-tapping the items you bought.",
    .error = "Please enter the Gmail.",
    .examplePrefix = "e.g.:",
    .caution = "--------- The followings are as it below ---------",
    .categories = {{
        {"Bug report", "How is this bug?\n･\n\nWhen it happened?\n･\n\nPlease input anything you want to tell us.\n･"},
        {"Item not received", "Please input the item and its qty which didn't receive.\n･"},
        {"Other", "Please type anything you want to .\n・"},
    }},
};

const Texts& Current() {
    // Any language other than Japanese gets the English table.
    return Data::Language() == Language::Japanese ? Japanese : English;
}

} // namespace

std::string ContactManager::TitleText() const {
    return Current().title;
}

std::string ContactManager::DescriptionText() const {
    return Current().description;
}

std::string ContactManager::ErrorText() const {
    return Current().error;
}

std::string ContactManager::ExampleMailAddress() const {
    // Only the prefix is translated. The form compares this whole string, prefix included, with
    // the input field to recognise an example that was left in place.
    return Current().examplePrefix + engine::Settings("Contact").GetString("exampleAddress");
}

std::string ContactManager::Caution() const {
    return Current().caution;
}

// The span points into a constant table with static storage, so it stays valid after the call.
std::span<const ContactManager::MailCategory> ContactManager::Category() const {
    return Current().categories;
}
