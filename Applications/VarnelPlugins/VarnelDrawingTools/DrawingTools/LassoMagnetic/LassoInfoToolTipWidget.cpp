/*
 * Shows a frameless hint window inside the parent's bottom right corner and remembers in the
 * settings that it was shown. The constructor builds the child widgets and then reads the stored
 * flag, which show() checks before doing anything. A successful show sets the flag, stores it and
 * starts the timer that hides the window.
 */
#include "LassoInfoToolTipWidget.h"

#include <Application/Application.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

constexpr int MARGIN_TO_CORNER = 24;
constexpr int HIDE_AFTER_MS = 7000;

// Yields null when the running application object is not an App::Application, so both callers test
// the result before using it.
std::shared_ptr<App::ISettingsManager> Settings()
{
    App::Application* application = qobject_cast<App::Application*>(QCoreApplication::instance());
    return application ? application->GetPrefsHub() : nullptr;
}

} // namespace

struct LassoInfoToolTipWidget::Ui
{
    QHBoxLayout* horizontalLayout;
    QWidget* content;
    QVBoxLayout* verticalLayout;
    QLabel* label;

    void setupUi(QFrame* tip)
    {
        if (tip->objectName().isEmpty())
            tip->setObjectName("LassoInfoToolTipWidget");
        tip->resize(311, 84);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        policy.setHeightForWidth(tip->sizePolicy().hasHeightForWidth());
        tip->setSizePolicy(policy);
        horizontalLayout = new QHBoxLayout(tip);
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        content = new QWidget(tip);
        content->setObjectName("content");
        verticalLayout = new QVBoxLayout(content);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(12, 20, 12, 20);
        label = new QLabel(content);
        label->setObjectName("label");
        label->setWordWrap(true);
        label->setIndent(0);
        verticalLayout->addWidget(label);
        horizontalLayout->addWidget(content);
        retranslateUi(tip);
        QMetaObject::connectSlotsByName(tip);
    }

    void retranslateUi(QFrame* tip)
    {
        tip->setWindowTitle(QString());
        label->setText(QCoreApplication::translate("LassoInfoToolTipWidget",
                                                   "To close the Lasso path, bring the cursor to the end circle"));
    }
};

LassoInfoToolTipWidget::LassoInfoToolTipWidget(QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowTransparentForInput),
      ui(std::make_unique<Ui>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    LoadSettings();
}

LassoInfoToolTipWidget::~LassoInfoToolTipWidget() = default;

std::string LassoInfoToolTipWidget::SettingsKey()
{
    // The meta-object's class name goes into the key, so renaming the class or moving its
    // namespace changes what the key is built from.
    return PictureUtil::Settings::Name("lassoInfoTipDontShowAnymore", VALUE, staticMetaObject.className());
}

void LassoInfoToolTipWidget::LoadSettings()
{
    const auto settings = Settings();
    // Without settings the flag stays false, and the hint can then show once per widget instance.
    alreadyShown_ = settings && settings->GetBool(SettingsKey(), false);
}

void LassoInfoToolTipWidget::SaveSettings() const
{
    if (const auto settings = Settings())
        settings->SetBool(SettingsKey(), alreadyShown_);
}

// Hides the non-virtual QWidget::show(), so a call through a QWidget pointer bypasses the checks
// below.
void LassoInfoToolTipWidget::show()
{
    QWidget* parent = parentWidget();
    if (isVisible() || alreadyShown_ || !parent || !parent->isEnabled())
        return;
    QWidget::show();
    updateGeometry();
    // The size must be final before the position is computed from it. With the parent's corner at
    // global (1100, 850) and a tip of 311 by 84, the tip moves to (765, 742).
    adjustSize();
    const QPoint corner = parent->mapToGlobal(QPoint(parent->width(), parent->height()));
    move(corner.x() - width() - MARGIN_TO_CORNER, corner.y() - height() - MARGIN_TO_CORNER);
    // Stored on showing rather than on hiding, so the hint counts as shown even if the program
    // ends before the timer fires.
    alreadyShown_ = true;
    SaveSettings();
    // Passing this as the context drops the timer if the widget is destroyed first.
    QTimer::singleShot(HIDE_AFTER_MS, this, &QWidget::hide);
}

} // namespace Zantro::Varnel::VarnelDrawingTools
