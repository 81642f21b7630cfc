#include "window/TranslatedTexts.h"

#include "window/WindowParts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QVariant>

#include <optional>

namespace {

// One kept text: its source, context and argument, under these property
// names with the part's suffix.
struct Part {
    const char* source;
    const char* context;
    const char* arg;
};
constexpr Part TextPart{"quaveletTextSource", "quaveletTextContext", "quaveletTextArg"};
constexpr Part HintPart{"quaveletHintSource", "quaveletHintContext", "quaveletHintArg"};

void Keep(QObject* control, const Part& part, const char* context, const char* source, const QString& arg) {
    control->setProperty(part.source, QByteArray(source));
    control->setProperty(part.context, QByteArray(context));
    control->setProperty(part.arg, arg);
}

// The kept text in the language now installed; nothing when none is kept.
std::optional<QString> Translated(const QObject* control, const Part& part) {
    const QVariant source = control->property(part.source);
    if (!source.isValid())
        return std::nullopt;
    const QByteArray context = control->property(part.context).toByteArray();
    QString text = QCoreApplication::translate(context.constData(), source.toByteArray().constData());
    const QString arg = control->property(part.arg).toString();
    return arg.isEmpty() ? text : text.arg(arg);
}

void ApplyText(QObject* control, const QString& text) {
    if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

void ApplyHint(QObject* control, const QString& hint) {
    SetHint(control, hint);
    if (auto* action = qobject_cast<QAction*>(control))
        action->setStatusTip(hint);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->menuAction()->setStatusTip(hint);
}

void Retranslate(QObject* control) {
    if (const std::optional<QString> text = Translated(control, TextPart))
        ApplyText(control, *text);
    if (const std::optional<QString> hint = Translated(control, HintPart))
        ApplyHint(control, *hint);
}

} // namespace

void SetTranslatedText(QObject* control, const char* context, const char* source, const QString& arg) {
    Keep(control, TextPart, context, source, arg);
    Retranslate(control);
}

void SetTranslatedHint(QObject* control, const char* context, const char* source, const QString& arg) {
    Keep(control, HintPart, context, source, arg);
    Retranslate(control);
}

void CopyTranslatedTexts(QObject* to, const QObject* from) {
    for (const Part& part : {TextPart, HintPart})
        for (const char* name : {part.source, part.context, part.arg})
            to->setProperty(name, from->property(name));
    Retranslate(to);
}

void RetranslateTexts(QObject* root) {
    Retranslate(root);
    for (QObject* child : root->findChildren<QObject*>())
        Retranslate(child);
}
