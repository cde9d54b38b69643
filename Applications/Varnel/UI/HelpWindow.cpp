/*
 * Opens the bundled guide for menu entries whose link has no address. RouteLinksWithoutAddress
 * walks the menu bar through Route, which hides entries that lead nowhere and connects the guide's
 * topics to the single HelpWindow of the given parent. On a click, Of finds or makes that window
 * and ShowTopic loads the guide at the wanted section. A link key serves both as the entry in
 * TOPICS and as the anchor in the guide, so the two spellings must match.
 */
#include "HelpWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {

const char* const LINK_TAG = "linkTag";
const char* const HELP_TOPIC = "helpTopic";
const QString GUIDE = QStringLiteral("qrc:/Varnel/Help/index.html");

// The link keys the guide has a section for, named as its anchors.
const QStringList TOPICS = {
    "HELP_URL_menu",
    "CONTACT_SUPPORT_menu",
    "REMOVE_SKIN_BLEMISHES_URL_menu",
    "REMOVE_OBJECTS_URL_menu",
    "REMOVE_TIMESTAMP_URL_menu",
    "REPLACE_BG_URL_menu",
    "ENHANCE_IMAGE_URL_menu",
    "ADD_TEXT_AND_WATERMARKS_URL_menu",
    "FIX_HORIZONT_URL_menu",
    "CROP_URL_menu",
    "RESIZE_URL_menu",
    "REDUCE_FULL_SIZE_URL_menu",
    "CHANGE_IMAGE_FORMAT_URL_menu",
};

// Recurses into submenus first, so the inner entries are settled before the menu that holds them
// is judged.
void Route(QAction* action, const std::function<QString(const QString&)>& addressOf, QWidget* helpParent)
{
    if (QMenu* menu = action->menu()) {
        bool anyShown = false;
        for (QAction* inner : menu->actions()) {
            Route(inner, addressOf, helpParent);
            anyShown = anyShown || (inner->isVisible() && !inner->isSeparator());
        }
        // Separators do not count: a submenu with only separators and hidden entries, or with no
        // entry, is hidden too.
        if (!anyShown)
            action->setVisible(false);
        return;
    }
    const QString key = action->property(LINK_TAG).toString();
    // An entry without a key is no link, and one with an address keeps its key for the link
    // handler.
    if (key.isEmpty() || !addressOf(key).isEmpty())
        return;
    // The link handler skips an entry without a key.
    action->setProperty(LINK_TAG, QVariant());
    if (!TOPICS.contains(key)) {
        action->setVisible(false);
        return;
    }
    action->setProperty(HELP_TOPIC, key);
    // With helpParent as context the connection ends when helpParent is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(action, &QAction::triggered, helpParent,
                     [helpParent, key] { HelpWindow::Of(helpParent).ShowTopic(key); });
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Help Topics"));
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 640);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::ShowTopic(const QString& linkKey)
{
    QUrl page(GUIDE);
    if (TOPICS.contains(linkKey))
        page.setFragment(linkKey);
    browser_->setSource(page);
    if (page.hasFragment())
        browser_->scrollToAnchor(linkKey);
    show();
    raise();
    activateWindow();
}

QString HelpWindow::CurrentTopic() const
{
    return browser_->source().fragment();
}

HelpWindow& HelpWindow::Of(QWidget* parent)
{
    // Only direct children are searched, so a help window owned by a nested widget is not taken
    // for this one. A new window belongs to parent, which deletes it.
    if (auto* existing = parent->findChild<HelpWindow*>(QStringLiteral("helpWindow"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new HelpWindow(parent);
}

void RouteLinksWithoutAddress(QMenuBar* menus, const std::function<QString(const QString&)>& addressOf,
                              QWidget* helpParent)
{
    for (QAction* action : menus->actions())
        Route(action, addressOf, helpParent);
}

} // namespace Zantro::Varnel
