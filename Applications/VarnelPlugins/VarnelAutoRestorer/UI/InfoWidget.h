#pragma once

#include <VarnelAutoRestorer/VarnelAutoRestorerExport.h>

#include <QFrame>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelAutoRestorer {

// The advice box under the restore button: rows of advice and a "Do not show" box whose choice
// is stored at once. It shows at most once per box, and never once the user ticked the box.
class VARNELAUTORESTORER_EXPORT InfoWidget : public QFrame
{
    Q_OBJECT

public:
    explicit InfoWidget(QWidget* parent = nullptr);
    ~InfoWidget() override;

    // The advice source texts, translated here; rebuilds the rows.
    void SetTexts(const std::vector<std::string>& texts);
    // Creates the rows, or re-translates them.
    void UpdateLabels();
    // The settings key of the "Do not show" choice.
    std::string DontShowKey() const;

public slots:
    void show();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Ui;
    std::unique_ptr<Ui> ui;
    bool shownOrSuppressed_ = false;
    std::vector<std::string> texts_;
};

} // namespace Zantro::Varnel::VarnelAutoRestorer
