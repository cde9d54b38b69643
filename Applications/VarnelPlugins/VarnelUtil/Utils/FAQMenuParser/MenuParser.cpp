/*
 * Builds menu entries from a JSON configuration and retranslates them on request. The constructor
 * starts the parsing, and Deserialize receives the root node and appends one action or separator
 * per element. Each action keeps its untranslated title as a property, which UpdateMenuHeaders
 * later uses to look up the new language. The menu is held weakly, so both methods do nothing to a
 * menu that has been destroyed.
 */
#include "MenuParser.h"

#include <ConfStore/BaseConfig.h>
#include <CoreIface/JsonException.h>
#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/SettingsNames.h>
#include <ZQtUtil/StringConversions.h>

#include <QAction>

#include <boost/throw_exception.hpp>

namespace Zantro::Varnel {

namespace {

const char* const LINK_TAG = "linkTag";
const char* const TITLE_NOT_TRANSLATED = "titleNotTranslated";

} // namespace

MenuParser::MenuParser(QPointer<QMenu> menu, const std::string& module, QObject* parent)
    : QObject(parent), menu_(std::move(menu))
{
    // Done in the body, when menu_ is already set, because parsing fills that menu.
    ConfStore::BaseConfig().Parse(*this, module, "FAQ-utf8-photo.json", true);
}

MenuParser::~MenuParser() = default;

void MenuParser::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& root)
{
    static const std::string ACTIONS = "actions";
    static const std::string SEPARATOR = "separator";
    static const std::string URL = "url";
    static const std::string ID = "id";
    const std::string& title = PictureUtil::EffectInfo::KEY_NAME;

    // Checked before the menu, so a configuration without the array throws even if the menu is
    // gone.
    if (!root->HasKey(ACTIONS))
        BOOST_THROW_EXCEPTION(JsonException("Not all required nodes are found in config"));
    if (!menu_)
        return;
    const auto actions = root->GetCollection(ACTIONS);
    // A null collection is treated like an empty one.
    for (std::size_t i = 0; actions && i < actions->GetCount(); ++i) {
        const auto element = actions->GetItem(i);
        // Elements are checked one at a time while the menu is being filled, so the entries before
        // an incomplete one are already in the menu when this throws.
        if (!element->HasKey(SEPARATOR) && !(element->HasKey(URL) && element->HasKey(title)))
            BOOST_THROW_EXCEPTION(JsonException("Not all required nodes are found in current menu action"));
        if (element->GetBool(SEPARATOR, false)) {
            menu_->addSeparator();
            continue;
        }
        const std::string source = element->GetString(title, {});
        const QString translated = tr(source.c_str());
        // The menu is the parent and owns the action, which therefore outlives this parser.
        auto* action = new QAction(translated, menu_);
        const std::string id = element->GetString(ID, {});
        if (!id.empty())
            action->setObjectName(Util::Utf8ToQString(id));
        action->setIconText(translated);
        action->setToolTip(translated);
        action->setProperty(LINK_TAG, Util::Utf8ToQString(element->GetString(URL, {})));
        // The source text is the translation key; the visible text cannot serve as one once it is
        // translated.
        action->setProperty(TITLE_NOT_TRANSLATED, Util::Utf8ToQString(source));
        menu_->addAction(action);
    }
    // Tests the menu's whole content, so actions it had before parsing also keep it visible.
    if (menu_->actions().isEmpty())
        menu_->menuAction()->setVisible(false);
}

void MenuParser::UpdateMenuHeaders()
{
    if (!menu_)
        return;
    for (QAction* action : menu_->actions()) {
        if (action->isSeparator())
            continue;
        // Expects each action that is not a separator to carry the property set in Deserialize.
        const QString translated = tr(Util::QStringToUtf8(action->property(TITLE_NOT_TRANSLATED).toString()).c_str());
        action->setText(translated);
        action->setIconText(translated);
        action->setToolTip(translated);
    }
}

} // namespace Zantro::Varnel
