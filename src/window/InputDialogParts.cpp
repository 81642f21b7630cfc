/*
 * Builds the shared parts of the input-choosing dialogs in two steps around the caller's own
 * widgets: BeginInputDialog makes the layout, a word-wrapped system label and a single-selection
 * list, and FinishInputDialog then adds Close and Help at the foot and zooms the dialog.
 * FillInputList and InputAtRow agree on the list's rows: row 0 is "None", then the inputs found,
 * then possibly one entry for a chosen input that is not connected, whose bare name is kept in
 * Qt::UserRole.
 */
#include "window/InputDialogParts.h"

#include "controls/WidgetZoom.h"
#include "window/WindowParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

InputChooser BeginInputDialog(QDialog* dialog, const QString& name, const QString& title, HelpTopic topic) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    // The dialog takes the window's font, which FinishInputDialog relies on being already at the
    // window's zoom.
    if (QWidget* parent = dialog->parentWidget())
        dialog->setFont(parent->font());
    SetHelpTopic(dialog, topic);

    InputChooser parts;
    parts.layout = new QVBoxLayout(dialog);
    parts.system = new QLabel(dialog);
    parts.system->setObjectName(QStringLiteral("lblSystem"));
    parts.system->setWordWrap(true);
    parts.layout->addWidget(parts.system);
    parts.inputs = new QListWidget(dialog);
    parts.inputs->setObjectName(QStringLiteral("lstInputs"));
    parts.inputs->setSelectionMode(QAbstractItemView::SingleSelection);
    parts.layout->addWidget(parts.inputs);
    return parts;
}

int FinishInputDialog(QDialog* dialog, QVBoxLayout* layout, std::function<void()> help, QSize size) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The callback is moved into the slot; an empty one makes Help do nothing.
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, dialog, [help = std::move(help)] {
        if (help)
            help();
    });
    // The window's zoom: its font is already that many times as large.
    const int zoom = WidgetZoom::zoomOf(dialog->parentWidget());
    WidgetZoom::zoomLaidOutWindow(dialog, zoom);
    // Only the width is fixed, e.g. 300 at zoom 2 gives 600; the height is just the starting size.
    dialog->setFixedWidth(size.width() * zoom);
    dialog->resize(size * zoom);
    return zoom;
}

void FillInputList(QListWidget* list, const QStringList& inputs, const QString& chosen) {
    list->clear();
    list->addItem(QCoreApplication::translate("InputDialogParts", "None"));
    int current = 0;
    for (const QString& input : inputs) {
        list->addItem(input);
        if (input == chosen)
            current = list->count() - 1;
    }
    // The input remembered stays on show while it is away.
    if (!chosen.isEmpty() && current == 0) {
        auto* away = new QListWidgetItem(QCoreApplication::translate("InputDialogParts", "%1 (not connected)").arg(chosen));
        away->setData(Qt::UserRole, chosen);
        list->addItem(away);
        current = list->count() - 1;
    }
    list->setCurrentRow(current);
}

QString InputAtRow(const QListWidget* list, int row) {
    // Row 0 ("None") and -1 (no current row) both give an empty name.
    if (row <= 0)
        return QString();
    const QListWidgetItem* item = list->item(row);
    // The not-connected row's text carries the translated suffix, so its bare name comes from
    // Qt::UserRole instead.
    return item->data(Qt::UserRole).isValid() ? item->data(Qt::UserRole).toString() : item->text();
}
