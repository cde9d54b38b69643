#include "TestApplication.h"

#include <VarnelUtil/UI/Widgets/InfoTipWidgetBase.h>

#include <Interfaces/IToolTipProvider.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// The pictures and tables the program names by path are resources of its static library.
static void InitProgramResources()
{
    Q_INIT_RESOURCE(Hotkeys);
    Q_INIT_RESOURCE(Pictures);
}

namespace {

const QStringList LOCALES = {"en_US", "de_DE", "ru_RU", "es_ES", "fr_FR", "it_IT", "ja_JP",
                             "nl_NL", "pl_PL", "pt_BR", "tr_TR", "ko_KR", "zh_CN", "zh_TW"};

QString ResourcesFolder()
{
    return QFileInfo(QStringLiteral(SOLVARI_EXECUTABLE)).absolutePath() + "/resources";
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture that exists and draws: an icon at a usual size gives pixels that are not all clear.
bool Draws(const QString& path)
{
    if (path.endsWith(".qss") || path.endsWith(".json"))
        return QFile::exists(path);
    const QPixmap pixmap = QIcon(path).pixmap(24, 24);
    if (pixmap.isNull())
        return false;
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// Resource paths written in the program's sources: literals like ":/Module/folder/name.png".
// Paths built from parts (with %1 or <placeholders>) and animations are left to their users.
QSet<QString> PathsNamedInSources()
{
    const QRegularExpression literal(R"re("(:/[A-Za-z0-9_./-]+\.(?:png|svg|jpg|qss|json))")re");
    QSet<QString> paths;
    for (const char* folder : {"Applications/Varnel", "Applications/VarnelUI", "Applications/VarnelPlugins/VarnelUtil",
                               "App/Application", "App/ConfigurableApplication"}) {
        QDirIterator files(QStringLiteral(SOLVARI_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (file.contains("/tests/"))
                continue;
            const QString text = QString::fromUtf8(Read(file));
            for (auto match = literal.globalMatch(text); match.hasNext();)
                paths.insert(match.next().captured(1));
        }
    }
    return paths;
}

class Theme
{
public:
    explicit Theme(const QString& folder) : file_(folder + "/Varnel.rcc")
    {
        registered_ = QResource::registerResource(file_);
    }
    ~Theme()
    {
        if (registered_)
            QResource::unregisterResource(file_);
    }
    bool Registered() const { return registered_; }

private:
    QString file_;
    bool registered_ = false;
};

// The registered theme's values of the sheets' @variables.
QJsonObject ThemeVariables()
{
    return QJsonDocument::fromJson(Read(":/Varnel/fonts.json"))
        .object()
        .value("all_platforms")
        .toObject()
        .value("all_languages")
        .toObject();
}

QStringList Themes()
{
    return QDir(ResourcesFolder() + "/themes").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

TEST(Resources, EachThemeIsTitledInEveryLanguageAndItsSheetsPicturesAndVariablesExist)
{
    Zantro::Varnel::TheApplication();
    ASSERT_EQ(Themes(), (QStringList{"Dark", "Light"}));
    const QRegularExpression url(R"(url\((:/[^)]+)\))");
    const QRegularExpression variable(R"(@([A-Za-z0-9_-]+))");
    for (const QString& name : Themes()) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = ResourcesFolder() + "/themes/" + name;
        const QJsonDocument titles = QJsonDocument::fromJson(Read(folder + "/ThemeName"));
        QSet<QString> titled;
        for (const auto& child : titles.object().value("children").toArray())
            if (!child.toObject().value("value").toString().isEmpty())
                titled.insert(child.toObject().value("name").toString());
        for (const QString& locale : LOCALES)
            EXPECT_TRUE(titled.contains(locale)) << locale.toStdString();

        Theme theme(folder);
        ASSERT_TRUE(theme.Registered());
        const QString sheet = QString::fromUtf8(Read(":/Varnel/style.qss"));
        ASSERT_FALSE(sheet.isEmpty());
        EXPECT_TRUE(QFile::exists(":/productStyle.qss"));
        QSet<QString> pictures;
        for (auto match = url.globalMatch(sheet); match.hasNext();)
            pictures.insert(match.next().captured(1));
        EXPECT_GT(pictures.size(), 20);
        for (const QString& picture : pictures)
            EXPECT_TRUE(Draws(picture)) << picture.toStdString();

        const QJsonObject values = ThemeVariables();
        for (auto match = variable.globalMatch(sheet); match.hasNext();) {
            const QString used = match.next().captured(1);
            EXPECT_TRUE(values.contains(used)) << "@" << used.toStdString();
        }
        // Drawn icons are in the theme's colour: no colour placeholder is left. Raster pictures
        // are bytes, where '@' means nothing.
        for (const QString& picture : pictures) {
            if (picture.endsWith(QLatin1String(".svg"))) {
                EXPECT_FALSE(Read(picture).contains('@')) << picture.toStdString();
            }
        }
    }
}

TEST(Resources, EveryPictureTheCodeNamesExistsAndDraws)
{
    Zantro::Varnel::TheApplication();
    InitProgramResources();
    const QSet<QString> paths = PathsNamedInSources();
    ASSERT_FALSE(paths.isEmpty());
    // The sheets come with a theme; the rest is built into the program.
    Theme theme(ResourcesFolder() + "/themes/Dark");
    for (const QString& path : paths)
        EXPECT_TRUE(Draws(path)) << path.toStdString();
}

TEST(Resources, EveryLanguageHasACompiledCatalogue)
{
    for (const QString& locale : LOCALES) {
        const QString catalogue = ResourcesFolder() + "/locales/" + locale + "/Varnel_" + locale + ".qm";
        EXPECT_TRUE(QFileInfo(catalogue).isFile()) << catalogue.toStdString();
    }
}

// The hotkey editor shows each group and hotkey of the shipped table by its translated name; the
// table's names are ids, so every catalogue must name each, and English in words, not as the id.
TEST(Resources, EveryHotkeyAndGroupIsNamedInWordsInEveryLanguage)
{
    InitProgramResources();
    const QJsonArray groups = QJsonDocument::fromJson(Read(":/Common/configs/Hotkeys.json"))
                                  .object()["config"]
                                  .toObject()["HotkeyGroups"]
                                  .toArray();
    QStringList names;
    for (const QJsonValue& group : groups) {
        names << group.toObject()["Group"].toString();
        for (const QJsonValue& entry : group.toObject()["Sequences"].toArray())
            names << entry.toObject()["name"].toString();
    }
    ASSERT_GT(names.size(), 20);
    const QRegularExpression id(QStringLiteral("[a-z][A-Z]|^[a-z]"));
    for (const QString& locale : LOCALES) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(ResourcesFolder() + "/locales/" + locale + "/Varnel_" + locale + ".qm"));
        for (const QString& name : names) {
            const QString shown =
                translator.translate("Zantro::Varnel::HotkeyGroupEditorWidget", name.toUtf8().constData());
            EXPECT_FALSE(shown.isEmpty()) << locale.toStdString() << ": " << name.toStdString();
            if (locale == "en_US") {
                EXPECT_FALSE(shown.contains(id)) << name.toStdString() << " shows as " << shown.toStdString();
            }
        }
    }
}

namespace {

class TipText : public Zantro::Varnel::IToolTipProvider
{
public:
    QString GetToolTipText() override { return QStringLiteral("Click the button."); }
    std::string GetToolTipName() override { return "TipText"; }
};

// The program's sheet with the theme's values in place of its @variables, longest names first.
QString ThemedSheet()
{
    QString sheet = QString::fromUtf8(Read(":/Varnel/style.qss"));
    const QJsonObject values = ThemeVariables();
    QStringList names = values.keys();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& name : names)
        sheet.replace("@" + name, values.value(name).toString());
    return sheet;
}

} // namespace

// A tip is a see-through window: only the sheet's box behind its words makes it readable, and
// without it the window shows black where no compositor runs. Tips named by their panels get it too.
TEST(Resources, EveryInfoTipIsDrawnOnTheThemesBoxWhateverItsObjectName)
{
    Zantro::Varnel::TheApplication();
    for (const QString& name : Themes()) {
        Theme theme(ResourcesFolder() + "/themes/" + name);
        ASSERT_TRUE(theme.Registered());
        const QString sheet = ThemedSheet();
        for (const QString& objectName : {QString(), QStringLiteral("nextStepInfoTipWidget")}) {
            SCOPED_TRACE((name + " " + objectName).toStdString());
            QWidget anchor;
            TipText provider;
            Zantro::Varnel::InfoTipWidgetBase tip(&provider, &anchor);
            if (!objectName.isEmpty())
                tip.QWidget::setObjectName(objectName);
            tip.setStyleSheet(sheet);
            tip.ensurePolished();
            tip.adjustSize();
            const QWidget* content = tip.findChild<QWidget*>("content");
            ASSERT_NE(content, nullptr);
            const QImage image = tip.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            // Inside the border, beside the words' right padding.
            const QPoint inside = content->geometry().topRight() + QPoint(-3, content->height() / 2);
            EXPECT_EQ(qAlpha(image.pixel(inside)), 255);
        }
    }
}
