// Renders the tool's guide and tip animations on the astronaut photo with the engine itself: the
// marking brushes, the lasso, the edge stage and the new backgrounds, each frame as the canvas
// shows it, and joins the frames into GIFs with ImageMagick. The object-removal tips (the removal
// brush with the fill, the clone stamp with its source) come from the same engine session code. Run it when a tool's
// look changes:
//   MakeBackgroundRemoveAnimations <folder of the GIFs>
// The files are committed under each plug-in's Resources; its resource file names them.
#include <PictureCore/BackgroundSettings.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/LassoInfo.h>
#include <PictureCore/MaskInfo.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/SettingsPainterClone.h>
#include <PictureCore/SettingsPainterSel.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

// The photo's frame: 16:9, the size the cards and tips show.
const QSize PHOTO(512, 288);
const QSize SHOWN(240, 135);
constexpr int BRUSH_SIZE = 14;
constexpr int ERASE_BRUSH_SIZE = 34;
const QColor FOREGROUND_MARK(64, 200, 96);
const QColor BACKGROUND_MARK(230, 70, 70);
const QColor LASSO_LINE(255, 214, 0);
const QPoint CLONE_OFFSET(56, 0);

QImage ToImage(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    return Util::ImageUtils().FrameToImage(frame).convertToFormat(QImage::Format_ARGB32);
}

// A closed loop through `points`, walked with `steps` points between each pair.
std::vector<QPoint> Walk(const std::vector<QPoint>& points, int steps)
{
    std::vector<QPoint> walked;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps;
            walked.push_back(points[i] + (points[i + 1] - points[i]) * t);
        }
    walked.push_back(points.back());
    return walked;
}

class Animator
{
public:
    explicit Animator(const QString& folder) : out(folder) {}

    bool Open(const QString& photo)
    {
        if (!work.isValid())
            return false;
        const QImage person(photo);
        if (person.isNull())
            return false;
        person.copy(QRect(QPoint(0, 0), PHOTO)).save(work.filePath("photo.png"));
        person.copy(QRect(QPoint(0, person.height() - PHOTO.height()), PHOTO)).save(work.filePath("suit.png"));
        Start();
        return true;
    }

    // Frames of the foreground brush marking the person, then the background brush around her.
    void Strokes()
    {
        Hold(Canvas(), 4);
        Stroke(Painter<SettingsPainterSelBrushForegroundRemoveBackground>(), FOREGROUND_MARK,
               Walk({{225, 30}, {225, 110}, {215, 170}, {150, 250}, {215, 210}, {300, 255}}, 4), 3);
        Stroke(Painter<SettingsPainterSelBrushBackgroundRemoveBackground>(), BACKGROUND_MARK,
               Walk({{20, 270}, {30, 150}, {70, 60}, {140, 5}, {320, 5}, {360, 60}, {370, 150}, {420, 200}, {480, 270}},
                    3),
               3);
        Hold(WithMarks(Canvas()), 6);
        marks.clear();
        Hold(Canvas(), 8);
    }

    // Frames of a lasso drawn around the person, then the selection it makes.
    void Lasso()
    {
        Start();
        const std::vector<QPoint> loop = Walk(
            {{150, 20}, {300, 15}, {320, 110}, {360, 200}, {355, 287}, {50, 287}, {110, 200}, {150, 110}, {150, 20}},
            3);
        Hold(Canvas(), 4);
        for (std::size_t i = 3; i <= loop.size(); i += 3) {
            QImage frame = Canvas();
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(LASSO_LINE, 2, Qt::DashLine));
            painter.drawPolyline(loop.data(), int(i));
            painter.end();
            Add(frame);
        }
        LassoInfo lasso(IToolsId::BACKGROUND_REMOVE);
        LassoInfoDetails::Lasso outline;
        outline.minus = false;
        for (const QPoint& p : loop)
            outline.points.push_back({p.x(), p.y()});
        lasso.lassos = {outline};
        boost::intrusive_ptr<IRefCountable> handle;
        core->ApplyShape(ShapeInfo(lasso), handle);
        Hold(Canvas(), 10);
    }

    // The marked selection, then the edge stage, then the refine brush along the hair.
    void Edges()
    {
        Hold(Canvas(), 4);
        core->SetPainter(Painter<SettingsPainterSelBrushRefineRemoveBackground>());
        core->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
        core->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 1);
        Hold(Canvas(), 6);
        Stroke(Painter<SettingsPainterSelBrushRefineRemoveBackground>(), QColor(),
               Walk({{150, 100}, {160, 50}, {200, 20}, {260, 15}, {300, 50}, {305, 100}}, 4), 3);
        Hold(Canvas(), 10);
    }

    // The cut-out over transparency, white, a colour and another photo.
    void Backgrounds(const QString& otherPhoto)
    {
        const QString other = work.filePath("other.png");
        QImage(otherPhoto).scaled(PHOTO, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation).save(other);
        const struct
        {
            Color colour;
            QString file;
        } backgrounds[] = {{Color(255, 255, 255, 0), {}},
                           {Color(255, 255, 255, 255), {}},
                           {Color(73, 209, 196, 255), {}},
                           {Color(0, 0, 0, 0), other}};
        Hold(Canvas(), 4);
        QImage last = Canvas();
        for (const auto& b : backgrounds) {
            ReplaceBackground(b.colour, b.file);
            core->CommitBackground();
            const QImage next = Checkered(ToImage(core->GetCurrentImage()));
            // Back to the edge stage: each background starts from the same cut-out.
            core->Undo();
            core->Undo();
            Fade(last, next, 4);
            Hold(next, 8);
            last = next;
        }
    }

    // The photo swept by a scan line that leaves the selection the marks made.
    void Automatic()
    {
        const QImage photo = Plain();
        const QImage selected = Canvas();
        Hold(photo, 4);
        for (int i = 1; i <= 12; ++i) {
            const int x = PHOTO.width() * i / 12;
            QImage frame = photo;
            QPainter painter(&frame);
            painter.drawImage(QRect(0, 0, x, PHOTO.height()), selected, QRect(0, 0, x, PHOTO.height()));
            painter.fillRect(QRect(x - 2, 0, 4, PHOTO.height()), QColor(255, 255, 255, 200));
            painter.end();
            Add(frame);
        }
        Hold(selected, 10);
    }

    // The removal brush painting over the mission patch on the suit, then the fill that takes
    // its place.
    void Erase()
    {
        Start(ERASE_BRUSH_SIZE, IPictureCoreBrush::INDEX_SELECT_BACKGROUND, "suit.png");
        Hold(Plain(), 4);
        auto brush = SettingsPainterSelBrush::Create();
        brush->SetToolId(IToolsId::OBJECT_REMOVE);
        std::vector<QPoint> zigzag;
        for (int y = 124; y <= 200; y += 12)
            zigzag.push_back((y / 12) % 2 ? QPoint(200, y) : QPoint(142, y));
        Stroke(brush, QColor(), Walk(zigzag, 4), 2);
        const QImage marked = Canvas();
        Hold(marked, 6);
        Proc::SettingsEffectInpaint inpaint;
        inpaint.SetLookupSize(3.0);
        EffectsSettings removal(EffectSettingsImpl<Proc::SettingsEffectInpaint, InpaintSettings>::Create(inpaint));
        removal.SetWaitApply(false);
        core->ApplyEffectsSettings(removal, {});
        const QImage removed = Plain();
        Fade(marked, removed, 4);
        Hold(removed, 12);
    }

    // The clone stamp copying the wall beside the shuttle over its booster, the source following
    // the brush.
    void Stamp()
    {
        Start(BRUSH_SIZE + 6, -1);
        Hold(Plain(), 4);
        auto clone = SettingsPainterClone::Create();
        clone->SetOffsetX(CLONE_OFFSET.x());
        clone->SetOffsetY(CLONE_OFFSET.y());
        Stroke(clone, QColor(), Walk({{386, 60}, {386, 150}, {380, 230}, {392, 230}, {392, 60}}, 8), 3, CLONE_OFFSET);
        Hold(Plain(), 12);
    }

    // Joins the frames made since the last call into `name`.gif.
    bool Write(const QString& name)
    {
        QStringList arguments = {"-delay", "10", "-loop", "0"};
        for (int i = 0; i < frames; ++i)
            arguments << work.filePath(QString::asprintf("frame%03d.png", i));
        // A shared palette and near-equal pixels left out of each frame keep the files small.
        arguments << "+dither"
                  << "-colors"
                  << "64"
                  << "-fuzz"
                  << "3%"
                  << "-layers"
                  << "OptimizeTransparency" << QDir(out).filePath(name + ".gif");
        QProcess convert;
        convert.setProcessChannelMode(QProcess::ForwardedChannels);
        convert.start("convert", arguments);
        frames = 0;
        return convert.waitForFinished(120000) && convert.exitStatus() == QProcess::NormalExit &&
               convert.exitCode() == 0;
    }

private:
    template <class Kind>
    static boost::intrusive_ptr<ISettingsPainter> Painter()
    {
        auto painter = Kind::Create();
        painter->SetToolId(IToolsId::BACKGROUND_REMOVE);
        return painter;
    }

    // A fresh session on the photo, without marks.
    void Start(int size = BRUSH_SIZE, int index = IPictureCoreBrush::INDEX_OPAQUE, const QString& photo = "photo.png")
    {
        IPictureCore::Initializer init;
        init.path = ioPath(work.filePath(photo).toStdString());
        init.sessionId = "animations" + std::to_string(++sessions);
        init.sessionFolder = ioPath(work.filePath(QString::fromStdString(init.sessionId)).toStdString() + "/");
        core = IPictureCore::Create(init);
        SettingsBrush brush;
        brush.SetSize(unsigned(size));
        brush.SetIndex(index);
        core->SetBrushSettings(brush);
        brushSize = size;
    }

    QImage Plain() const { return ToImage(core->GetCurrentImage()); }

    // The photo as the canvas shows it while marking: the outside of the selection shaded.
    QImage Canvas() const
    {
        FrameRequest masked;
        masked.flags = FrameRequest::FLAG_WITH_MASK;
        return ToImage(core->GetCurrentImage(masked));
    }

    // Paints `points` with `painter`, a frame every `every` points with the marks and the brush's
    // circle drawn over the canvas; `mark` invalid: no marks drawn (the refine brush). A clone
    // `offset` also draws the source marker where the brush copies from.
    void Stroke(const boost::intrusive_ptr<ISettingsPainter>& painter, const QColor& mark,
                const std::vector<QPoint>& points, int every, const QPoint& offset = {})
    {
        core->SetPainter(painter);
        core->BeginPaint(points.front().x(), points.front().y());
        for (std::size_t i = 1; i < points.size(); ++i) {
            core->Paint(points[i].x(), points[i].y());
            if (i % std::size_t(every))
                continue;
            QImage frame = WithMarks(Canvas());
            QPainter p(&frame);
            p.setRenderHint(QPainter::Antialiasing);
            if (mark.isValid())
                DrawMark(p, mark, std::vector<QPoint>(points.begin(), points.begin() + std::ptrdiff_t(i + 1)));
            DrawBrush(p, points[i]);
            if (!offset.isNull())
                DrawBrush(p, points[i] - offset);
            p.end();
            Add(frame);
        }
        core->EndPaint(points.back().x(), points.back().y(), 0);
        if (mark.isValid())
            marks.emplace_back(mark, points);
    }

    void DrawBrush(QPainter& painter, const QPoint& at) const
    {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawEllipse(QPointF(at), brushSize / 2.0 + 1, brushSize / 2.0 + 1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawEllipse(QPointF(at), brushSize / 2.0, brushSize / 2.0);
    }

    static void DrawMark(QPainter& painter, const QColor& colour, const std::vector<QPoint>& points)
    {
        painter.save();
        painter.setPen(QPen(colour, BRUSH_SIZE, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setOpacity(0.75);
        painter.drawPolyline(points.data(), int(points.size()));
        painter.restore();
    }

    // The strokes painted so far over `frame`.
    QImage WithMarks(QImage frame) const
    {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& [colour, points] : marks)
            DrawMark(painter, colour, points);
        return frame;
    }

    void ReplaceBackground(const Color& colour, const QString& file)
    {
        const MaskInfo& info = core->GetMaskInfo(-1);
        Proc::SettingsEffectRemoveBackground effect;
        effect.SetPositionX((info.crop.left + info.crop.right) * 0.5 / PHOTO.width());
        effect.SetPositionY((info.crop.top + info.crop.bottom) * 0.5 / PHOTO.height());
        SettingsCore settings;
        settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
        settings.Effects().push_back(IEffectSettings::CreateEffectSettings(effect));
        boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings);
        background->SetColor(colour);
        background->SetBgFileName(file.toStdString());
        settings.SetBackgroundSettings(background);
        core->ApplyEngineSettings(settings, {});
    }

    // Transparency shown over the grey and white squares the canvas uses for it.
    static QImage Checkered(const QImage& image)
    {
        QImage shown(image.size(), QImage::Format_ARGB32);
        QPainter painter(&shown);
        constexpr int SQUARE = 8;
        for (int y = 0; y < shown.height(); y += SQUARE)
            for (int x = 0; x < shown.width(); x += SQUARE)
                painter.fillRect(x, y, SQUARE, SQUARE,
                                 (x / SQUARE + y / SQUARE) % 2 ? QColor(204, 204, 204) : Qt::white);
        painter.drawImage(0, 0, image);
        return shown;
    }

    void Fade(const QImage& from, const QImage& to, int count)
    {
        for (int i = 1; i <= count; ++i) {
            QImage frame = from;
            QPainter painter(&frame);
            painter.setOpacity(double(i) / (count + 1));
            painter.drawImage(0, 0, to);
            painter.end();
            Add(frame);
        }
    }

    void Hold(const QImage& frame, int count)
    {
        for (int i = 0; i < count; ++i)
            Add(frame);
    }

    void Add(const QImage& frame)
    {
        frame.scaled(SHOWN, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(work.filePath(QString::asprintf("frame%03d.png", frames++)));
    }

    QString out;
    QTemporaryDir work;
    boost::intrusive_ptr<IPictureCore> core;
    int frames = 0;
    int sessions = 0;
    int brushSize = BRUSH_SIZE;
    std::vector<std::pair<QColor, std::vector<QPoint>>> marks;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder of the GIFs>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    Animator animator(folder);
    if (!animator.Open(SKIMAGE_DATA_DIR "/astronaut.png")) {
        std::fprintf(stderr, "cannot open the sample photo\n");
        return 1;
    }
    const std::vector<std::pair<QString, std::function<void()>>> animations = {
        {"brush",
         [&] {
             animator.Strokes();
         }},
        {"edges",
         [&] {
             animator.Edges();
         }},
        {"background",
         [&] {
             animator.Backgrounds(SKIMAGE_DATA_DIR "/coffee.png");
         }},
        {"automatic",
         [&] {
             animator.Automatic();
         }},
        {"lasso",
         [&] {
             animator.Lasso();
         }},
        {"erase",
         [&] {
             animator.Erase();
         }},
        {"stamp",
         [&] {
             animator.Stamp();
         }},
    };
    for (const auto& [name, make] : animations) {
        make();
        if (!animator.Write(name)) {
            std::fprintf(stderr, "ImageMagick could not write %s.gif\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
