#include "SessionStore.h"

#include "EffectJson.h"
#include "History.h"
#include "ImageLoader.h"
#include "PainterClasses.h"
#include "ReplaceFile.h"
#include "StateSpill.h"

#include <PictureCore/PictureCoreException.h>
#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <PictureCore/ResizeSettings.h>
#include <PictureCore/Settings.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <Paramstore/SettingsBase.h>
#include <Paramstore/SettingsResizer.h>

#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/SerializerProperty.h>
#include <PictureUtilInt/SerializerString.h>
#include <PictureUtilInt/ZipEntry.h>

#include <CoreIface/IProgressController.h>
#include <CoreIface/Property.h>
#include <ZantroIO/PropertySerializer.h>

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace Zantro::PictureCore::Internal {

namespace {

constexpr int SESSION_VERSION = 1;
// A state file or a whole project beyond this is refused rather than unpacked.
constexpr std::uint64_t MAX_PROJECT_BYTES = std::uint64_t(4) << 30;
// The frames of all states stay, at up to 4 bytes a pixel; each decodes as an opened image does.
constexpr std::uint64_t STATE_BYTES_PER_PIXEL = 4;
// What tools keep with a picture is a few records and outlines: a document state beyond these
// comes from a damaged or crafted file.
const PictureUtil::SerializerString::Limits DOCUMENT_STATE_LIMITS{16 << 20, 64, 1000000};
const QString DOCUMENT_STATE_KEY = QStringLiteral("documentState");
const QString METADATA_KEY = QStringLiteral("metadata");
const QString METADATA_NAME = QStringLiteral("metadata.exv");
// Metadata is Exif, IPTC and XMP with a thumbnail: a few hundred KB at most in real files.
constexpr qint64 MAX_METADATA_BYTES = 16 << 20;
// The manifest is read whole into memory before anything it names is unpacked.
constexpr std::uint64_t MAX_MANIFEST_BYTES = std::uint64_t(256) << 20;

QString ToQString(const ioPath& path)
{
    return QString::fromStdString(path.utf8string());
}

QString StateFileName(std::uint64_t id)
{
    return QStringLiteral("state-%1.png").arg(id);
}

QString SpillFileName(std::uint64_t id)
{
    return QStringLiteral("spill-%1.raw").arg(id);
}

QString MaskFileName(std::uint64_t id)
{
    return QStringLiteral("mask-%1.png").arg(id);
}

QString MaskSpillFileName(std::uint64_t id)
{
    return QStringLiteral("maskspill-%1.raw").arg(id);
}

[[noreturn]] void ThrowSession(const std::string& text, PictureCoreError code = PICTURE_CORE_ERROR_SESSION)
{
    throw IOExceptionVarnel() << TagDescription(text) << TagPictureCoreErrorCode(code);
}

void WriteStateFile(const QString& path, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                    const EffectRunner& frames)
{
    const QImage image = frames.FrameToImage(frame);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        ThrowSession("Cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    QImageWriter writer(&file, "png");
    writer.setQuality(80); // Fast compression: sessions are saved every minute.
    if (!writer.write(image) || !file.commit())
        ThrowSession("Cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
}

QString StrokeMaskFileName(std::uint64_t stateId)
{
    return QStringLiteral("stroke-%1.png").arg(stateId);
}

// A grey frame (a painter's mask) as a lossless PNG; written once, as the states are.
void WriteGreyFile(const QDir& folder, const QString& name, const boost::intrusive_ptr<const Proc::IDataVideo>& mask,
                   const EffectRunner& frames)
{
    const QString path = folder.filePath(name);
    if (QFileInfo::exists(path))
        return;
    const QImage image = frames.FrameToImage(mask).convertToFormat(QImage::Format_Grayscale8);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !QImageWriter(&file, "png").write(image) || !file.commit())
        ThrowSession("Cannot write " + path.toStdString());
}

bool IsRegularFile(const QString& path);

// A grey frame written by WriteGreyFile, of the size of its state. The PNG's declared size is
// compared first: the states' sizes are checked against the memory limits, and a mask decodes
// only at the size of its state.
boost::intrusive_ptr<Proc::IDataVideo> ReadGreyFile(const QDir& folder, const QString& file, const EffectRunner& frames,
                                                    const Conf::FrameInfo& size)
{
    const QString path = folder.filePath(file);
    if (!IsRegularFile(path))
        ThrowSession("The session mask " + file.toStdString() + " is not a file");
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    if (reader.size() != QSize(int(size.width), int(size.height)))
        ThrowSession("The session mask " + file.toStdString() + " does not fit its state");
    QImage image;
    if (!reader.read(&image))
        ThrowSession("Cannot read the session mask " + file.toStdString() + ": " + reader.errorString().toStdString());
    return frames.ImageToFrame(image.convertToFormat(QImage::Format_Grayscale8), PIX_FMT_GRAY8);
}

// The state's selection, named by its mask id; read when `read`, else it stays in its file as
// the state's pixels do.
void ReadMaskFile(const QJsonObject& object, const QDir& folder, const EffectRunner& frames, bool read,
                  SessionState& state)
{
    if (!object.contains("mask"))
        return;
    state.maskId = object["mask"].toString().toULongLong();
    if (state.maskId == 0)
        ThrowSession("The session names a selection mask without an id");
    if (read)
        state.mask = ReadGreyFile(folder, MaskFileName(state.maskId), frames, state.frame->GetFrameInfo());
}

QJsonObject StrokeToJson(const IPictureCoreDrawerPainter::HistoryStroke& stroke)
{
    QJsonArray strokes;
    for (const auto& one : stroke.GetStrokes()) {
        QJsonArray points;
        for (const auto& point : one.points) {
            points.append(point.x);
            points.append(point.y);
        }
        QJsonObject record;
        record["size"] = double(one.brush.GetSize());
        record["smooth"] = double(one.brush.GetSmooth());
        record["index"] = one.brush.GetIndex();
        record["points"] = points;
        strokes.append(record);
    }
    QJsonObject object;
    object["strokes"] = strokes;
    object["mask"] = stroke.GetMask() != nullptr;
    return object;
}

boost::intrusive_ptr<const IPictureCoreDrawerPainter::HistoryStroke>
StrokeFromJson(const QJsonObject& object, const QDir& folder, const EffectRunner& frames, const SessionState& state)
{
    std::vector<IPictureCoreDrawerPainter::PaintStroke> strokes;
    for (const QJsonValue& value : object["strokes"].toArray()) {
        const QJsonObject record = value.toObject();
        const QJsonArray points = record["points"].toArray();
        const double size = record["size"].toDouble(-1.0);
        const double smooth = record["smooth"].toDouble(-1.0);
        if (points.size() % 2 != 0 || !(size >= 0.0 && size <= 1e6) || !(smooth >= 0.0 && smooth <= 100.0))
            ThrowSession("The session holds a damaged stroke");
        IPictureCoreDrawerPainter::PaintStroke stroke;
        stroke.brush.SetSize(unsigned(size));
        stroke.brush.SetSmooth(unsigned(smooth));
        stroke.brush.SetIndex(record["index"].toInt());
        for (int i = 0; i + 1 < points.size(); i += 2)
            stroke.points.push_back({points[i].toInt(), points[i + 1].toInt()});
        strokes.push_back(std::move(stroke));
    }
    boost::intrusive_ptr<Proc::IDataVideo> mask;
    if (object["mask"].toBool())
        mask = ReadGreyFile(folder, StrokeMaskFileName(state.id), frames,
                            state.settings.GetGeneralSettings().GetFrameInfo());
    return new IPictureCoreDrawerPainter::HistoryStroke(std::move(strokes), std::move(mask));
}

QJsonObject BackgroundToJson(const BackgroundSettings& background)
{
    const Color& colour = background.GetColor();
    QJsonObject object;
    object["color"] = QJsonArray{colour.r, colour.g, colour.b, colour.a};
    object["file"] = QString::fromStdString(background.GetBgFileName());
    object["limit"] = QJsonArray{double(background.GetSizeLimitWidth()), double(background.GetSizeLimitHeight())};
    return object;
}

boost::intrusive_ptr<BackgroundSettings> BackgroundFromJson(const QJsonObject& object)
{
    const QJsonArray colour = object["color"].toArray();
    const QJsonArray limit = object["limit"].toArray();
    if (colour.size() != 4 || limit.size() != 2)
        ThrowSession("The session holds a damaged background");
    const auto channel = [&colour](int i) {
        const int value = colour[i].toInt(-1);
        if (value < 0 || value > 255)
            ThrowSession("The session holds a damaged background colour");
        return std::uint8_t(value);
    };
    const auto side = [&limit](int i) {
        const double value = limit[i].toDouble(-1);
        if (value < 0 || value > double(std::numeric_limits<std::uint32_t>::max()) || value != std::floor(value))
            ThrowSession("The session holds a damaged background size limit");
        return std::uint32_t(value);
    };
    boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings);
    background->SetColor(Color(channel(0), channel(1), channel(2), channel(3)));
    background->SetBgFileName(object["file"].toString().toStdString());
    background->SetSizeLimit(side(0), side(1));
    return background;
}

QJsonObject StateToJson(const SessionState& state)
{
    const SettingsCore& s = state.settings;
    QJsonObject object;
    object["id"] = QString::number(state.id);
    object["file"] = StateFileName(state.id);
    object["pixfmt"] = state.frame ? int(state.frame->GetPixFmt()) : int(s.GetGeneralSettings().GetPixFmt());
    object["package"] = QString::fromStdString(s.GetPackageName());
    object["preset"] = QString::fromStdString(s.GetPresetName());
    object["drawingTool"] = QString::fromStdString(s.GetDrawingToolName());
    object["frameIndex"] = QString::number(s.GetFrameIndex());
    object["resetIndex"] = QString::number(s.GetResetIndex());
    object["blendAmount"] = s.GetBlendAmount();
    object["toolId"] = s.GetToolId();
    object["fileName"] = QString::fromStdString(s.GetGeneralSettings().GetFileName().utf8string());
    object["resolution"] = s.GetPassThroughSettings().GetResolution();
    if (state.maskId != 0)
        object["mask"] = QString::number(state.maskId);
    if (const auto& painter = s.GetPaintSettings()) {
        object["paintMode"] = QString::fromStdString(painter->GetPaintModeName());
        object["painter"] = QString::fromStdString(painter->GetClassId());
        object["painterTool"] = painter->GetToolId();
        if (const auto* removal = dynamic_cast<const SettingsPainterSelCommonRemoveBackground*>(painter.get()))
            object["smoothBoundary"] = removal->GetSmoothBoundary();
    }
    if (const auto& background = s.GetBackgroundSettings())
        object["background"] = BackgroundToJson(*background);
    if (state.stroke)
        object["stroke"] = StrokeToJson(*state.stroke);
    QJsonArray effects;
    for (const auto& effect : s.EffectsConst()) {
        if (effect)
            effects.append(EffectJson::ToJson(*effect));
    }
    object["effects"] = effects;
    return object;
}

// A state's pixels as written, never turned by an orientation tag.
boost::intrusive_ptr<Proc::IDataVideo> ReadStateFile(const QDir& folder, const QString& file,
                                                     const EffectRunner& frames, PixFmt format)
{
    QImageReader reader(folder.filePath(file));
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image))
        ThrowSession("Cannot read the session state " + file.toStdString() + ": " + reader.errorString().toStdString());
    return frames.ImageToFrame(image, format);
}

// An unsigned index written as text: all ones (none) or a position below `limit`.
unsigned int IndexFromJson(const QJsonObject& object, const char* key, std::size_t limit, bool allowNone)
{
    if (!object.contains(key))
        return EffectsSettings::RESET_INDEX_NONE;
    bool ok = false;
    const unsigned int index = object[key].toString().toUInt(&ok);
    if (!ok || (index == EffectsSettings::RESET_INDEX_NONE ? !allowNone : index >= limit))
        ThrowSession(std::string("The session holds a damaged ") + key);
    return index;
}

// A state of the manifest; its pixels are read when `read`, else they stay in their file.
SessionState StateFromJson(const QJsonObject& object, const QDir& folder, const EffectRunner& frames, std::size_t index,
                           bool read)
{
    SessionState state;
    state.id = object["id"].toString().toULongLong();
    const QString file = object["file"].toString();
    if (file != StateFileName(state.id))
        ThrowSession("The session names an unexpected state file " + file.toStdString());
    const PixFmt format = static_cast<PixFmt>(object["pixfmt"].toInt(PIX_FMT_NONE));
    if (read)
        state.frame = ReadStateFile(folder, file, frames, format);
    ReadMaskFile(object, folder, frames, read, state);

    SettingsCore& s = state.settings;
    s.SetPackageName(object["package"].toString().toStdString());
    s.SetPresetName(object["preset"].toString().toStdString());
    s.SetDrawingToolName(object["drawingTool"].toString().toStdString());
    // An entry applies to, and renders on, a state before it.
    s.SetFrameIndex(index == 0 ? object["frameIndex"].toString().toUInt()
                               : IndexFromJson(object, "frameIndex", index, false));
    s.SetResetIndex(IndexFromJson(object, "resetIndex", std::max<std::size_t>(index, 1), true));
    if (object.contains("blendAmount")) {
        const QJsonValue amount = object["blendAmount"];
        if (!amount.isDouble() || amount.toDouble() != std::floor(amount.toDouble()) || amount.toDouble() < 0.0 ||
            amount.toDouble() > EffectsSettings::BLEND_AMOUNT_MAX)
            ThrowSession("The session holds a damaged blend amount");
        s.SetBlendAmount(amount.toInt());
    }
    s.SetToolId(object["toolId"].toInt(-1));
    s.GeneralSettings().SetFileName(ioPath(object["fileName"].toString().toStdString()));
    if (state.frame) {
        s.GeneralSettings().SetFrameInfo(state.frame->GetFrameInfo());
        s.GeneralSettings().SetPixFmt(state.frame->GetPixFmt());
    } else {
        QImageReader reader(folder.filePath(file));
        reader.setAutoTransform(false);
        const QSize size = reader.size();
        s.GeneralSettings().SetFrameInfo(Conf::FrameInfo(std::uint32_t(size.width()), std::uint32_t(size.height())));
        s.GeneralSettings().SetPixFmt(format);
    }
    s.PassThrough().SetResolution(object["resolution"].toDouble());
    if (object.contains("paintMode")) {
        // The painter's class and mode come back; its other settings were the tool's.
        auto painter = CreatePainter(object["painter"].toString().toStdString());
        // A painter of a class the engine does not make (a tool's own) comes back plain.
        if (!painter)
            painter = SettingsPainter::Create();
        painter->SetPaintModeName(object["paintMode"].toString().toStdString());
        painter->SetToolId(object["painterTool"].toInt(s.GetToolId()));
        if (auto* removal = dynamic_cast<SettingsPainterSelCommonRemoveBackground*>(painter.get()))
            removal->SetSmoothBoundary(object["smoothBoundary"].toInt(0));
        s.SetPaintSettings(painter);
    }
    if (object["background"].isObject())
        s.SetBackgroundSettings(BackgroundFromJson(object["background"].toObject()));
    if (object.contains("stroke"))
        state.stroke = StrokeFromJson(object["stroke"].toObject(), folder, frames, state);
    for (const QJsonValue& value : object["effects"].toArray()) {
        try {
            if (auto effect = EffectJson::FromJson(value.toObject()))
                s.Effects().push_back(std::move(effect));
        } catch (const EffectJson::Damaged& error) {
            ThrowSession(std::string("The session holds a damaged effect: ") + error.what());
        }
    }
    return state;
}

// Shapes serialize themselves through the serializer, which writes JSON text; the manifest
// embeds that text's object.
QJsonObject ShapesToJson(const std::vector<ShapeInfo>& shapes)
{
    std::string text;
    {
        const PictureUtil::SerializerPtr root = PictureUtil::SerializerString::Create(text);
        const PictureUtil::SerializerCollectionPtr list = root->CreateCollection("shapes");
        for (const ShapeInfo& shape : shapes)
            shape.Serialize(list->AddItem(), "shape");
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

std::vector<ShapeInfo> ShapesFromJson(const QJsonObject& object)
{
    std::vector<ShapeInfo> shapes;
    const std::string text = QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
    const PictureUtil::ConstSerializerCollectionPtr list =
        PictureUtil::SerializerString::Create(text)->GetCollection("shapes");
    for (std::size_t i = 0; list && i < list->GetCount(); ++i) {
        ShapeInfo shape;
        if (shape.Deserialize(list->GetItem(i), "shape"))
            shapes.push_back(std::move(shape));
        else
            LOG(WARNING) << "A shape of an unknown kind was dropped from the session";
    }
    return shapes;
}

QString ShapeFrameFileName(int frameVersion)
{
    return QStringLiteral("shape-%1.png").arg(frameVersion);
}

// Each shape the states hold, once: states that share a shape unchanged share its revision.
QJsonArray ShapeTableToJson(const QDir& folder, const EffectRunner& frames, const SessionData& data,
                            std::set<QString>& files)
{
    QJsonArray table;
    std::set<std::uint64_t> written;
    for (const SessionState& state : data.states) {
        for (const StateShape& shape : state.shapes) {
            if (!written.insert(shape.revision).second)
                continue;
            QJsonObject entry;
            entry["revision"] = QString::number(shape.revision);
            entry["record"] = ShapesToJson({shape.info});
            if (shape.frame) {
                const QString name = ShapeFrameFileName(shape.frameVersion);
                entry["frameVersion"] = shape.frameVersion;
                if (files.insert(name).second && !QFileInfo::exists(folder.filePath(name)))
                    WriteStateFile(folder.filePath(name), shape.frame, frames);
            }
            table.append(entry);
        }
    }
    return table;
}

// Plain file names only: no folders, no climbing out, nothing hidden.
bool IsSafeEntryName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$"));
    return pattern.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

// Only regular files are read: a FIFO or device in the session folder would block the open, and
// a symbolic link would lead outside it.
bool IsRegularFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

// Every state's declared size within the limits of an opened image, before any is decoded, and
// which states are read into memory: the first, the current and the newest, then those nearest
// the current one while the history's budget for frames of their size holds them; the others
// stay in their files until the history needs them. The memory those read take, with the peak of
// decoding the largest as the opening of an image of its size and format would take, is checked
// against the limits too.
std::vector<bool> CheckStateSizes(const QDir& folder, const QJsonArray& states, const LoadLimits& limits,
                                  std::size_t position, std::uint64_t historyBudget)
{
    std::vector<std::uint64_t> bytes;
    std::uint64_t decoding = 0;
    for (const QJsonValue& value : states) {
        const QString file = value.toObject()["file"].toString();
        const QString path = folder.filePath(file);
        if (!IsSafeEntryName(file) || !IsRegularFile(path))
            ThrowSession("The session state " + file.toStdString() + " is not a file");
        QImageReader reader(path);
        reader.setAutoTransform(false);
        const QSize size = reader.size();
        CheckImageSize(ioPath(path.toStdString()), size, limits);
        bytes.push_back(std::uint64_t(size.width()) * std::uint64_t(size.height()) * STATE_BYTES_PER_PIXEL);
        decoding = std::max(decoding, OpeningBytes(size, size, DecodedBytesPerPixel(reader)));
    }
    std::vector<bool> read(bytes.size(), false);
    if (bytes.empty())
        return read;
    const std::uint64_t budget = History::BudgetFor(historyBudget, bytes.front());
    std::uint64_t frames = 0;
    const auto take = [&](std::size_t index, bool always) {
        if (read[index] || (!always && frames + bytes[index] > budget))
            return;
        read[index] = true;
        frames += bytes[index];
    };
    position = std::min(position, bytes.size() - 1);
    for (std::size_t index : {std::size_t(0), position, bytes.size() - 1})
        take(index, true);
    for (std::size_t distance = 1; distance < bytes.size(); ++distance) {
        if (distance <= position)
            take(position - distance, false);
        if (position + distance < bytes.size())
            take(position + distance, false);
    }
    CheckOpeningMemory(ioPath(folder.path().toStdString()), frames + decoding, limits);
    return read;
}

// The states' shapes: each state lists the revisions of the shape table it holds. A session
// written before shapes joined the history lists its shapes once, for every state.
void ReadShapes(const QJsonObject& manifest, const QJsonArray& states, const QDir& folder, const EffectRunner& frames,
                const LoadLimits& limits, SessionData& data)
{
    if (!manifest.contains("shapeTable")) {
        std::uint64_t revision = 1;
        for (const ShapeInfo& shape : ShapesFromJson(manifest["shapes"].toObject())) {
            for (SessionState& state : data.states)
                state.shapes.push_back({shape, nullptr, -1, revision});
            ++revision;
        }
        return;
    }
    std::map<std::uint64_t, StateShape> table;
    for (const QJsonValue& value : manifest["shapeTable"].toArray()) {
        const QJsonObject entry = value.toObject();
        std::vector<ShapeInfo> record = ShapesFromJson(entry["record"].toObject());
        if (record.size() != 1)
            continue;
        StateShape shape;
        shape.info = std::move(record.front());
        shape.revision = entry["revision"].toString().toULongLong();
        if (entry.contains("frameVersion")) {
            shape.frameVersion = entry["frameVersion"].toInt(-1);
            if (shape.frameVersion < 0)
                ThrowSession("The session holds a damaged shape picture");
            const QString file = ShapeFrameFileName(shape.frameVersion);
            if (!IsRegularFile(folder.filePath(file)))
                ThrowSession("The session shape picture " + file.toStdString() + " is not a file");
            QImageReader reader(folder.filePath(file));
            CheckImageSize(ioPath(folder.filePath(file).toStdString()), reader.size(), limits);
            shape.frame = ReadStateFile(folder, file, frames, PIX_FMT_NONE);
        }
        table[shape.revision] = std::move(shape);
    }
    for (int i = 0; i < states.size() && std::size_t(i) < data.states.size(); ++i) {
        const QJsonObject object = states[i].toObject();
        data.states[std::size_t(i)].customFrame = object["customFrame"].toString().toStdString();
        for (const QJsonValue& revision : object["shapes"].toArray()) {
            // A shape of an unknown kind left the table: the state goes on without it.
            const auto it = table.find(revision.toString().toULongLong());
            if (it != table.end())
                data.states[std::size_t(i)].shapes.push_back(it->second);
        }
    }
}

// The document state travels as text, so that a damaged one cannot make the manifest unreadable.
Core::Property ReadDocumentState(const QJsonObject& manifest, const ioPath& folder)
{
    const QJsonValue value = manifest[DOCUMENT_STATE_KEY];
    if (value.isUndefined())
        return Core::Property();
    try {
        if (!value.isString())
            throw JsonException("it is not a text");
        return PictureUtil::SerializerProperty::FromText(value.toString().toStdString(), {}, DOCUMENT_STATE_LIMITS);
    } catch (const JsonException& error) {
        LOG(WARNING) << "The document state of the session in " << folder.utf8string()
                     << " is dropped: " << error.what();
        return Core::Property();
    }
}

} // namespace

const char* SessionStore::MANIFEST_NAME = "manifest.json";

bool SessionStore::Exists(const ioPath& folder)
{
    return QFileInfo::exists(QDir(ToQString(folder)).filePath(MANIFEST_NAME));
}

namespace {

// Tells a later run which version of the program left this session behind.
void WriteVersion(const QDir& folder, const std::string& sessionId)
{
    Core::Property property;
    property.SetChild(Settings::VERSION_NUMBER, QCoreApplication::applicationVersion().toStdString());
    std::string text;
    Core::PropertySerializer::Serialize(property, Core::DataOutputString::Create(text), true);
    QSaveFile file(folder.filePath(QString::fromStdString(sessionId + Settings::SAVE_PROPERTY_EXTENTION)));
    // Only the start page's offer of this session depends on it; the session itself is saved.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0 || !file.commit())
        LOG(WARNING) << "Cannot write the session settings in " << folder.path().toStdString();
}

// The document's metadata beside the states, written when it differs from the one on disk;
// false when there is none (and no file).
bool WriteMetadataFile(QDir& folder, const boost::intrusive_ptr<const ExivImageMetadata>& metadata)
{
    const QString path = folder.filePath(METADATA_NAME);
    const QByteArray exv = metadata ? metadata->ToExv() : QByteArray();
    if (exv.isEmpty()) {
        folder.remove(METADATA_NAME);
        return false;
    }
    QFile existing(path);
    if (IsRegularFile(path) && existing.size() == exv.size() && existing.open(QIODevice::ReadOnly) &&
        existing.readAll() == exv)
        return true;
    existing.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(exv) != exv.size() || !file.commit())
        ThrowSession("Cannot write the session metadata in " + folder.path().toStdString());
    return true;
}

// The metadata the manifest names, read from the session folder only; a damaged or missing
// file leaves the document without metadata, with a warning, as from a session without.
boost::intrusive_ptr<const ExivImageMetadata> ReadMetadataFile(const QJsonObject& manifest, const QDir& folder)
{
    boost::intrusive_ptr<ExivImageMetadata> metadata(new ExivImageMetadata());
    metadata->SetFileSize(manifest["fileSize"].toString().toULongLong());
    if (!manifest.contains(METADATA_KEY))
        return metadata;
    const QString path = folder.filePath(METADATA_NAME);
    QFile file(path);
    if (manifest[METADATA_KEY].toString() != METADATA_NAME || !IsRegularFile(path) ||
        file.size() > MAX_METADATA_BYTES || !file.open(QIODevice::ReadOnly) || !metadata->FromExv(file.readAll()))
        LOG(WARNING) << "The metadata of the session in " << folder.path().toStdString() << " is dropped";
    return metadata;
}

// The files a manifest names besides itself: those of its states, their masks and strokes,
// its shapes' pictures and its metadata. A damaged manifest names none.
std::set<QString> NamedFiles(const QByteArray& text)
{
    std::set<QString> names;
    const QJsonObject manifest = QJsonDocument::fromJson(text).object();
    for (const QJsonValue& value : manifest["states"].toArray()) {
        const QJsonObject state = value.toObject();
        names.insert(state["file"].toString());
        if (state.contains("mask"))
            names.insert(MaskFileName(state["mask"].toString().toULongLong()));
        if (state["stroke"].toObject()["mask"].toBool())
            names.insert(StrokeMaskFileName(state["id"].toString().toULongLong()));
    }
    for (const QJsonValue& value : manifest["shapeTable"].toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.contains("frameVersion"))
            names.insert(ShapeFrameFileName(entry["frameVersion"].toInt(-1)));
    }
    if (manifest.contains(METADATA_KEY))
        names.insert(METADATA_NAME);
    return names;
}

} // namespace

void SessionStore::Write(const ioPath& folderPath, const EffectRunner& frames, const SessionData& data,
                         const std::function<Held()>& held, const SessionLock& lock)
{
    QDir folder(ToQString(folderPath));
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        ThrowSession("Cannot create the session folder " + folderPath.utf8string());

    QJsonArray states;
    std::set<QString> files;
    // A state the history set aside in its fast form is written as a PNG now, rebuilt on the
    // states it was written against: each in memory, set aside in turn, or in its PNG. A PNG
    // this write made stands for what the state's fast form holds, which is faster to read; one
    // found in the folder is the state's own, whatever an earlier process left beside it.
    std::set<std::uint64_t> made;
    const StateLookup lookup = [&](std::uint64_t id) {
        StateSource source;
        for (const SessionState& state : data.states) {
            if (state.id != id)
                continue;
            const bool png = QFileInfo::exists(folder.filePath(StateFileName(id)));
            source.frame = state.frame;
            source.kind = state.frame ? StateSource::MEMORY
                          : (!png || made.count(id) != 0) && QFileInfo::exists(folder.filePath(SpillFileName(id)))
                              ? StateSource::SET_ASIDE
                          : png ? StateSource::SESSION
                                : StateSource::NONE;
        }
        return source;
    };
    for (const SessionState& state : data.states) {
        const QString name = StateFileName(state.id);
        files.insert(name);
        if (!QFileInfo::exists(folder.filePath(name))) {
            WriteStateFile(folder.filePath(name), ReadState(folderPath, frames, state.id, PIX_FMT_NONE, lookup),
                           frames);
            made.insert(state.id);
        }
        files.insert(SpillFileName(state.id));
        if (state.maskId != 0) {
            files.insert(MaskFileName(state.maskId));
            files.insert(MaskSpillFileName(state.maskId));
            // A mask the history set aside is read back only when its PNG is still to be written.
            if (!QFileInfo::exists(folder.filePath(MaskFileName(state.maskId))))
                WriteGreyFile(folder, MaskFileName(state.maskId),
                              state.mask ? state.mask
                                         : ReadMask(folderPath, frames, state.maskId,
                                                    state.settings.GetGeneralSettings().GetFrameInfo()),
                              frames);
        }
        if (state.stroke && state.stroke->GetMask()) {
            files.insert(StrokeMaskFileName(state.id));
            WriteGreyFile(folder, StrokeMaskFileName(state.id), state.stroke->GetMask(), frames);
        }
        QJsonObject object = StateToJson(state);
        QJsonArray shapes;
        for (const StateShape& shape : state.shapes)
            shapes.append(QString::number(shape.revision));
        object["shapes"] = shapes;
        if (!state.customFrame.empty())
            object["customFrame"] = QString::fromStdString(state.customFrame);
        states.append(object);
    }

    QJsonObject codec;
    codec["format"] = QString::fromStdString(data.codec.GetFormat());
    codec["width"] = double(data.codec.GetWidth());
    codec["height"] = double(data.codec.GetHeight());
    codec["pixfmt"] = data.codec.GetPixFmt();
    codec["damaged"] = data.codec.IsDamaged();

    QJsonObject manifest;
    manifest["version"] = SESSION_VERSION;
    manifest["sessionId"] = QString::fromStdString(data.sessionId);
    manifest["file"] = QString::fromStdString(data.filePath.utf8string());
    manifest["source"] = data.source;
    manifest["codec"] = codec;
    manifest["reduced"] = data.reduced;
    manifest["toolId"] = data.toolId;
    manifest["position"] = data.position;
    manifest["savedState"] = QString::number(data.savedStateId);
    manifest["states"] = states;
    manifest["shapeTable"] = ShapeTableToJson(folder, frames, data, files);
    manifest["shapesChanged"] = data.shapesChanged;
    if (data.metadata)
        manifest["fileSize"] = QString::number(data.metadata->GetFileSize());
    if (WriteMetadataFile(folder, data.metadata))
        manifest[METADATA_KEY] = METADATA_NAME;
    if (!data.documentState.IsEmpty())
        manifest[DOCUMENT_STATE_KEY] =
            QString::fromStdString(PictureUtil::SerializerProperty::ToText(data.documentState));

    // Every file the manifest names is in place: the set-asides, which write only what this write
    // does not or the same PNG, went on meanwhile. Only the clean-up must not interleave with one.
    const std::unique_lock<std::mutex> session = lock();
    QSaveFile file(folder.filePath(MANIFEST_NAME));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(manifest).toJson()) < 0 || !file.commit())
        ThrowSession("Cannot write the session manifest in " + folderPath.utf8string());

    if (!data.sessionId.empty())
        WriteVersion(folder, data.sessionId);

    // States dropped from the history are no longer needed once the manifest is in place. The
    // history may hold states this snapshot does not list, set aside since it was taken: one a
    // rolled-back transaction listed again, one newer than the snapshot.
    const Held kept = held();
    for (const std::uint64_t id : kept.states) {
        files.insert(StateFileName(id));
        files.insert(SpillFileName(id));
    }
    for (const std::uint64_t id : kept.masks) {
        files.insert(MaskFileName(id));
        files.insert(MaskSpillFileName(id));
    }
    for (const QString& name : folder.entryList({QStringLiteral("state-*.png"), QStringLiteral("mask-*.png"),
                                                 QStringLiteral("stroke-*.png"), QStringLiteral("shape-*.png"),
                                                 QStringLiteral("spill-*.raw"), QStringLiteral("maskspill-*.raw")},
                                                QDir::Files)) {
        if (!files.count(name))
            folder.remove(name);
    }
}

bool SessionStore::Read(const ioPath& folderPath, const EffectRunner& frames, const LoadLimits& limits,
                        std::uint64_t historyBudget, SessionData& data, Core::IProgressController* progress)
{
    const QDir folder(ToQString(folderPath));
    QFile file(folder.filePath(MANIFEST_NAME));
    if (!file.exists())
        return false;
    if (!IsRegularFile(file.fileName()) || !file.open(QIODevice::ReadOnly))
        ThrowSession("Cannot read the session manifest in " + folderPath.utf8string());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        ThrowSession("The session manifest in " + folderPath.utf8string() + " is damaged");
    const QJsonObject manifest = document.object();
    if (manifest["version"].toInt() != SESSION_VERSION)
        ThrowSession("The session in " + folderPath.utf8string() + " has an unknown version");

    data.sessionId = manifest["sessionId"].toString().toStdString();
    data.filePath = ioPath(manifest["file"].toString().toStdString());
    data.source = manifest["source"].toInt();
    const QJsonObject codec = manifest["codec"].toObject();
    data.codec = InputCodec(codec["format"].toString().toStdString(), std::uint32_t(codec["width"].toDouble()),
                            std::uint32_t(codec["height"].toDouble()), codec["pixfmt"].toInt(PIX_FMT_NONE));
    data.reduced = manifest["reduced"].toBool();
    data.toolId = manifest["toolId"].toInt(-1);
    data.savedStateId = manifest["savedState"].toString().toULongLong();
    data.codec.SetDamaged(codec["damaged"].toBool());
    data.states.clear();
    const QJsonArray states = manifest["states"].toArray();
    if (states.isEmpty())
        ThrowSession("The session in " + folderPath.utf8string() + " holds no image");
    data.position = std::clamp(manifest["position"].toInt(), 0, int(states.size()) - 1);
    const std::vector<bool> read = CheckStateSizes(folder, states, limits, std::size_t(data.position), historyBudget);
    if (progress)
        progress->SetMaximum(std::count(read.begin(), read.end(), true));
    for (const QJsonValue& value : states) {
        const bool decode = read[data.states.size()];
        // Decoding a state of a camera photo takes a good part of a second: a cancel is heard
        // between them.
        if (decode && progress && progress->CheckForStop())
            ThrowSession("Reading the session in " + folderPath.utf8string() + " was stopped");
        data.states.push_back(StateFromJson(value.toObject(), folder, frames, data.states.size(), decode));
        if (decode && progress)
            progress->IncProgress(1);
    }
    try {
        ReadShapes(manifest, states, folder, frames, limits, data);
    } catch (const JsonException& error) {
        ThrowSession("The shapes of the session in " + folderPath.utf8string() + " are damaged: " + error.what());
    }
    data.shapesChanged = manifest["shapesChanged"].toBool();
    data.documentState = ReadDocumentState(manifest, folderPath);
    data.metadata = ReadMetadataFile(manifest, folder);
    return true;
}

void SessionStore::WriteProject(const ioPath& folderPath, const ioPath& target)
{
    const QDir folder(ToQString(folderPath));
    const QFileInfo targetInfo(ToQString(target));
    RemoveSaveLeftovers(targetInfo);
    QTemporaryFile temporary(SaveTemporaryPattern(targetInfo));
    if (!temporary.open())
        throw SaveFileExceptionVarnel() << TagDescription("Cannot write into " +
                                                          targetInfo.absolutePath().toStdString())
                                        << TagFilename(targetInfo.absolutePath().toStdString());
    temporary.close();
    {
        QuaZip zip(temporary.fileName());
        if (!zip.open(QuaZip::mdCreate))
            ThrowSession("Cannot create the project " + target.utf8string(), PICTURE_CORE_ERROR_PROJECT);
        QStringList names = folder.entryList({QStringLiteral("state-*.png"), QStringLiteral("mask-*.png"),
                                              QStringLiteral("stroke-*.png"), QStringLiteral("shape-*.png")},
                                             QDir::Files, QDir::Name);
        if (QFileInfo::exists(folder.filePath(METADATA_NAME)))
            names.append(METADATA_NAME);
        names.append(MANIFEST_NAME);
        for (const QString& name : names) {
            QFile source(folder.filePath(name));
            QuaZipFile entry(&zip);
            // State files are compressed PNGs already; storing them keeps saving fast.
            const int method = name.endsWith(QStringLiteral(".png")) ? 0 : Z_DEFLATED;
            if (!source.open(QIODevice::ReadOnly) ||
                !entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name, source.fileName()), nullptr, 0, method) ||
                entry.write(source.readAll()) < 0)
                ThrowSession("Cannot add " + name.toStdString() + " to the project", PICTURE_CORE_ERROR_PROJECT);
            entry.close();
        }
        zip.close();
        if (zip.getZipError() != 0)
            ThrowSession("Cannot write the project " + target.utf8string(), PICTURE_CORE_ERROR_PROJECT);
    }
    // The old project stays until the new one is complete and in place.
    std::string error;
    if (!ReplaceFile(temporary.fileName(), targetInfo.absoluteFilePath(), error))
        throw SaveFileExceptionVarnel() << TagDescription("Cannot write " + target.utf8string() + ": " + error)
                                        << TagFilename(targetInfo.absolutePath().toStdString());
    temporary.setAutoRemove(false);
}

namespace {

// Unpacks the manifest of `project` and the files it names into `folder`, adding each file
// written to `unpacked`; the caller removes them on any failure.
void ExtractProject(const ioPath& project, const QDir& folder, QStringList& unpacked)
{
    auto refuse = [&project](const std::string& reason) {
        throw OpenExceptionVarnel() << TagDescription("Cannot open the project " + project.utf8string() + ": " + reason)
                                    << TagFilename(project.utf8string())
                                    << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_PROJECT);
    };
    QuaZip zip(ToQString(project));
    if (!zip.open(QuaZip::mdUnzip))
        refuse("it is not a project file");

    // Everything the archive declares is checked before anything is written.
    std::uint64_t total = 0;
    QSet<QString> names;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            refuse("the archive is damaged");
        if (!IsSafeEntryName(info.name) || names.contains(info.name))
            refuse("it holds the entry \"" + info.name.toStdString() + "\"");
        if (info.uncompressedSize > MAX_PROJECT_BYTES - total)
            refuse("it is too large");
        total += info.uncompressedSize;
        names.insert(info.name);
    }
    if (zip.getZipError() != UNZ_OK)
        refuse("the archive is damaged");
    if (!names.contains(SessionStore::MANIFEST_NAME))
        refuse("it holds no session");

    std::uint64_t written = 0;
    auto unpack = [&](const QString& name, std::uint64_t limit) {
        if (!zip.setCurrentFile(name))
            refuse("the entry " + name.toStdString() + " cannot be unpacked");
        QSaveFile out(folder.filePath(name));
        std::string error;
        if (!out.open(QIODevice::WriteOnly))
            refuse("the entry " + name.toStdString() + " cannot be unpacked");
        if (!PictureUtil::CopyZipEntry(zip, out, std::min(limit, MAX_PROJECT_BYTES - written), error))
            refuse("the entry " + name.toStdString() + " is damaged: " + error);
        written += std::uint64_t(out.size());
        if (!out.commit())
            refuse("the entry " + name.toStdString() + " cannot be unpacked");
        unpacked.append(name);
    };
    unpack(SessionStore::MANIFEST_NAME, MAX_MANIFEST_BYTES);
    QFile manifest(folder.filePath(SessionStore::MANIFEST_NAME));
    if (!manifest.open(QIODevice::ReadOnly))
        refuse("its manifest cannot be read");
    // Entries the manifest does not name are left in the archive; one it names but the archive
    // lacks is reported when the session is read.
    for (const QString& name : NamedFiles(manifest.readAll())) {
        if (name != SessionStore::MANIFEST_NAME && names.contains(name))
            unpack(name, MAX_PROJECT_BYTES);
    }
}

} // namespace

bool SessionStore::ReadProject(const ioPath& project, const ioPath& folderPath, const EffectRunner& frames,
                               const LoadLimits& limits, std::uint64_t historyBudget, SessionData& data)
{
    QDir folder(ToQString(folderPath));
    const bool created = !folder.exists();
    if (created && !folder.mkpath(QStringLiteral(".")))
        ThrowSession("Cannot create the session folder " + folderPath.utf8string());
    QStringList unpacked;
    const auto discard = [&] {
        for (const QString& name : unpacked)
            folder.remove(name);
        if (created)
            QDir().rmdir(folder.absolutePath());
    };
    try {
        ExtractProject(project, folder, unpacked);
        if (Read(folderPath, frames, limits, historyBudget, data))
            return true;
    } catch (...) {
        discard();
        throw;
    }
    discard();
    return false;
}

StateSpill::Written SessionStore::WriteState(const ioPath& folderPath, const EffectRunner& frames,
                                             const SessionState& state, const std::vector<StateSpill::Base>& bases)
{
    QDir folder(ToQString(folderPath));
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        ThrowSession("Cannot create the session folder " + folderPath.utf8string());
    const QString path = folder.filePath(StateFileName(state.id));
    const QString spill = folder.filePath(SpillFileName(state.id));
    if (StateSpill::CanWrite(*state.frame))
        return StateSpill::Write(spill, *state.frame, bases);
    // ReadState would take a spill file left of the same name for it.
    QFile::remove(spill);
    WriteStateFile(path, state.frame, frames);
    return {0, EffectRunner::FrameBytes(*state.frame)};
}

boost::intrusive_ptr<Proc::IDataVideo> SessionStore::ReadState(const ioPath& folderPath, const EffectRunner& frames,
                                                               std::uint64_t id, PixFmt format,
                                                               const StateLookup& lookup)
{
    const QDir folder(ToQString(folderPath));
    const auto spillOf = [&folder](std::uint64_t of) {
        const QString spill = folder.filePath(SpillFileName(of));
        return QFileInfo::exists(spill) ? spill : QString();
    };
    const StateSource own = lookup(id);
    if (own.kind == StateSource::MEMORY)
        return own.frame;
    if (own.kind == StateSource::NONE)
        ThrowSession("The pixels of history state " + std::to_string(id) + " are lost");
    if (own.kind == StateSource::SESSION || spillOf(id).isEmpty())
        return ReadStateFile(folder, StateFileName(id), frames, format);

    // The files from the state's own down to the first whose base is at hand, each opened once.
    struct Link
    {
        QString path;
        StateSpill::Reader reader;
    };
    std::vector<Link> links;
    const auto open = [&links](const QString& path) {
        links.push_back({path, StateSpill::Reader(path)});
    };
    open(spillOf(id));
    std::uint64_t at = id;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    while (!frame) {
        const StateSpill::Info info = links.back().reader.GetInfo();
        if (info.base == 0) {
            // Every row is written by the first file.
            frame = frames.CreateFrameToOverwrite(info.format, info.size);
            break;
        }
        const StateSource base = info.base < at ? lookup(info.base) : StateSource();
        const QString baseSpill = base.kind == StateSource::SET_ASIDE ? spillOf(info.base) : QString();
        if (base.kind == StateSource::MEMORY)
            frame = base.frame->Clone(Proc::IDataVideo::CLONE_DEEP);
        else if (base.kind == StateSource::SESSION || (base.kind == StateSource::SET_ASIDE && baseSpill.isEmpty()))
            frame = ReadStateFile(folder, StateFileName(info.base), frames, info.format);
        else if (base.kind == StateSource::SET_ASIDE && links.size() < MAX_LINKS)
            open(baseSpill);
        else
            ThrowSession("History state file " + links.back().path.toStdString() +
                         ": the state it was written against is gone");
        at = info.base;
    }
    for (auto link = links.rbegin(); link != links.rend(); ++link)
        link->reader.ReadOnto(*frame);
    if (format != PIX_FMT_NONE && frame->GetPixFmt() != format)
        ThrowSession("History state file " + links.front().path.toStdString() +
                     ": another pixel format than its state's");
    return frame;
}

void SessionStore::WriteMask(const ioPath& folderPath, const Proc::IDataVideo& mask, std::uint64_t maskId)
{
    QDir folder(ToQString(folderPath));
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        ThrowSession("Cannot create the session folder " + folderPath.utf8string());
    if (mask.GetPixFmt() != PIX_FMT_GRAY8 || !StateSpill::CanWrite(mask))
        ThrowSession("A selection mask is not 8-bit grey");
    StateSpill::Write(folder.filePath(MaskSpillFileName(maskId)), mask);
}

boost::intrusive_ptr<Proc::IDataVideo> SessionStore::ReadMask(const ioPath& folderPath, const EffectRunner& frames,
                                                              std::uint64_t maskId, const Conf::FrameInfo& size)
{
    const QDir folder(ToQString(folderPath));
    const QString spill = folder.filePath(MaskSpillFileName(maskId));
    if (!QFileInfo::exists(spill))
        return ReadGreyFile(folder, MaskFileName(maskId), frames, size);
    boost::intrusive_ptr<Proc::IDataVideo> mask = StateSpill::Read(spill, frames, PIX_FMT_GRAY8, {});
    if (mask->GetFrameInfo().width != size.width || mask->GetFrameInfo().height != size.height)
        ThrowSession("The selection mask " + spill.toStdString() + " does not fit its state");
    return mask;
}

} // namespace Zantro::PictureCore::Internal
