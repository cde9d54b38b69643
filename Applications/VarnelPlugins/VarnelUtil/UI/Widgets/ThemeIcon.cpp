/*
 * Draws SVG icons in given colours and keeps button icons matched to the palette. Create renders
 * the drawing through an icon engine with one renderer for enabled and one for disabled buttons.
 * Apply stores the path on the button and installs a shared event filter, which rebuilds the icon
 * from that path when the palette or style changes.
 */
#include <VarnelUtil/UI/Widgets/ThemeIcon.h>

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QVariant>

#include <map>
#include <memory>

namespace Zantro::Varnel::ThemeIcon {

namespace {

// Holds the path for later rebuilds and also marks buttons that already have the filter.
const char* const PATH_PROPERTY = "themeIconPath";

class TintedSvgEngine : public QIconEngine
{
public:
    TintedSvgEngine(const QByteArray& svg, const QColor& color, const QColor& disabled)
        : normal(Tinted(svg, color)), grey(Tinted(svg, disabled))
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        Renderer(mode).render(painter, QRectF(rect));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap result(size);
        // A new pixmap's content is undefined, so it must be cleared before drawing.
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return result;
    }

    QIconEngine* clone() const override { return new TintedSvgEngine(*this); }

    bool IsValid() const { return normal->isValid(); }

private:
    static std::shared_ptr<QSvgRenderer> Tinted(QByteArray svg, const QColor& color)
    {
        // The colour goes in as text before parsing. HexRgb drops alpha: a half-transparent red
        // becomes "#ff0000".
        svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
        return std::make_shared<QSvgRenderer>(svg);
    }

    QSvgRenderer& Renderer(QIcon::Mode mode) const { return mode == QIcon::Disabled ? *grey : *normal; }

    // Shared between clones: a renderer is only read once built.
    std::shared_ptr<QSvgRenderer> normal;
    std::shared_ptr<QSvgRenderer> grey;
};

// Follows the buttons' palettes; one for the whole program.
class Recolourer : public QObject
{
public:
    static Recolourer& Instance()
    {
        static Recolourer instance;
        return instance;
    }

    void Refresh(QAbstractButton* button) const
    {
        // Names both colour groups outright, so the icon comes out the same whether the button is
        // enabled or not at this moment.
        const QPalette& palette = button->palette();
        button->setIcon(Create(button->property(PATH_PROPERTY).toString(),
                               palette.color(QPalette::Active, QPalette::ButtonText),
                               palette.color(QPalette::Disabled, QPalette::ButtonText)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                Refresh(button);
            break;
        default:
            break;
        }
        // Lets the event go on to the button, which needs it too.
        return false;
    }
};

} // namespace

QIcon Create(const QString& svgPath, const QColor& color, const QColor& disabled)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly))
        return QIcon();
    auto engine = std::make_unique<TintedSvgEngine>(file.readAll(), color, disabled);
    if (!engine->IsValid())
        return QIcon();
    // QIcon takes ownership of the engine, hence the release.
    return QIcon(engine.release());
}

void Apply(QAbstractButton* button, const QString& svgPath)
{
    if (!button)
        return;
    // True only on the first call; later calls just swap the drawing. The path must be stored
    // before Refresh, which reads it back.
    const bool first = !button->property(PATH_PROPERTY).isValid();
    button->setProperty(PATH_PROPERTY, svgPath);
    if (first)
        button->installEventFilter(&Recolourer::Instance());
    Recolourer::Instance().Refresh(button);
}

} // namespace Zantro::Varnel::ThemeIcon
