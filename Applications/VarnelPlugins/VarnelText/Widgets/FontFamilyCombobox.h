#pragma once

#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <QComboBox>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QValidator>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class QListWidget;
class QToolButton;

namespace Zantro::Util {
class AsyncService;
}

namespace Zantro::Varnel::VarnelText {

// The font family chooser: every family of the font database in three groups (recently used,
// popular, the others), each drawn with a sample in its own font; a search mode with completion;
// Up, Down and the wheel step through the database's order. The database is scanned on a worker
// thread; the list exists once the scan is done.
class FontFamilyCombobox : public QComboBox, public Restorable
{
    Q_OBJECT

public:
    static constexpr std::size_t RECENT_COUNT = 5;

    struct FontEntry
    {
        // 0 popular, 1 other.
        int group = 1;
        QString family;
        std::set<int> sizes;
    };

    // What the scan hands to the completion, and nothing else: the widget is not touched off the
    // GUI thread.
    struct InitData
    {
        QStringList families;
        std::vector<FontEntry> entries;
        int maxNameWidth = 0;
        int maxSampleWidth = 0;
        QFont font;
    };

    // Accepts exactly the names of the families; any other text becomes the fallback.
    class FontValidator : public QValidator
    {
    public:
        FontValidator(const QStringList& families, QObject* parent);
        State validate(QString& input, int& pos) const override;
        void fixup(QString& input) const override;

        QStringList families;
        QString fallback;
    };

    explicit FontFamilyCombobox(QWidget* parent = nullptr);
    ~FontFamilyCombobox() override;

    // Starts the scan; `onLoaded` runs on the GUI thread once the list is complete.
    void LoadFontsAsync(std::function<void()> onLoaded);
    void SetCurrentFamily(const std::string& family);
    const std::set<int>& GetFontSizes() const;
    const std::vector<QString>& GetRecentFamilies() const;

    void LoadSettings() override;
    void SaveSettings() const override;

    // The recent list after choosing `family`: it goes to the front once, the list keeps five.
    static std::vector<QString> PushRecent(std::vector<QString> recent, const QString& family);
    // The names the list shows for the font database's families: "Family [foundry]" as one
    // "Family" where every foundry's face has the same styles (one typeface installed twice),
    // kept with the foundry only where the faces differ. styles gives a name's styles.
    static QStringList ShownFamilies(const QStringList& families,
                                     const std::function<QStringList(const QString&)>& styles);
    // name without its " [foundry]" part.
    static QString WithoutFoundry(const QString& name);

signals:
    void updateFontSizes();
    void exitSearchMode();

public slots:
    void OnSearchModeChanged(bool on = true);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnFontFamilyChanged(const QString& family);
    void OnExitSearchMode();

private:
    void Complete(const InitData& data, const std::function<void()>& onLoaded);
    void Rebuild();
    void SelectFamily(const QString& family, bool rebuild);
    void StepTo(const QString& family);
    std::string Key() const;

    std::vector<FontEntry> entries;
    std::set<int> sizes;
    std::vector<QString> recent;
    QString previousFamily;
    QString nextFamily;
    std::unique_ptr<QListWidget> listWidget;
    QPointer<FontValidator> validator;
    QPointer<QToolButton> clearButton;
    std::unique_ptr<Util::AsyncService> service;
};

// The point sizes a family offers: its smooth sizes from 10 to 9999, and 96, 120 and 144.
std::set<int> FamilySizes(const QString& family);

} // namespace Zantro::Varnel::VarnelText
