/*
 * Lays out a single row with a picture label, a wrapped text and a separating line. The
 * constructor builds the widgets first and then sets the text, which lives only in the text label.
 */
#include "InfoLabel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelAutoRestorer {

struct InfoLabel::Ui
{
    QLabel* pictureLabel = nullptr;
    QLabel* textLabel = nullptr;

    // Must run before SetText or GetText, which use textLabel without a null check. The grid has
    // five columns: a margin of 13, the picture, a gap of 6, the text and another margin of 13.
    void Build(QWidget* row)
    {
        if (row->objectName().isEmpty())
            row->setObjectName(QStringLiteral("InfoLabel"));
        row->resize(218, 55);
        auto* grid = new QGridLayout(row);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addItem(new QSpacerItem(13, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
        auto* picture = new QVBoxLayout();
        picture->setObjectName(QStringLiteral("verticalLayout"));
        // Pushes the picture down by a fixed 4 pixels; the text beside it has no such offset.
        picture->addItem(new QSpacerItem(1, 4, QSizePolicy::Minimum, QSizePolicy::Fixed));
        pictureLabel = new QLabel(row);
        pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
        pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->addWidget(pictureLabel);
        picture->addItem(new QSpacerItem(1, 129, QSizePolicy::Minimum, QSizePolicy::Minimum));
        grid->addLayout(picture, 0, 1);
        grid->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
        textLabel = new QLabel(row);
        textLabel->setObjectName(QStringLiteral("textLabel"));
        textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        textLabel->setWordWrap(true);
        textLabel->setIndent(0);
        grid->addWidget(textLabel, 0, 3);
        grid->addItem(new QSpacerItem(13, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 4);
        auto* line = new QFrame(row);
        line->setObjectName(QStringLiteral("line_1"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // Placed in row 1 from column 0, one row high and five columns wide, so the line also runs
        // under both margins. A column added to the grid needs a larger span here.
        grid->addWidget(line, 1, 0, 1, 5);
        row->setWindowTitle(QCoreApplication::translate("InfoLabel", "Form"));
    }
};

InfoLabel::InfoLabel(const QString& text, QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui>())
{
    ui->Build(this);
    SetText(text);
}

InfoLabel::~InfoLabel() = default;

void InfoLabel::SetText(const QString& text)
{
    ui->textLabel->setText(text);
}

// Returns the text as displayed, so a caller that set a translated string gets the translation
// back, not its source.
QString InfoLabel::GetText() const
{
    return ui->textLabel->text();
}

} // namespace Zantro::Varnel::VarnelAutoRestorer
