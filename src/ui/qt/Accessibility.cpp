#include "ui/qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "board/BoardDescription.h"
#include "ui/Announcements.h"
#include "ui/qt/Announcer.h"
#include "ui/qt/BoardSurface.h"
#include "ui/qt/ClickableLabel.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/QtText.h"

namespace steinfall {

namespace {
// A pressable label: a button whose press action clicks it.
class PressableLabelAccessible final : public QAccessibleWidget {
public:
    explicit PressableLabelAccessible(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            static_cast<ClickableLabel*>(widget())->press();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
};

// Qt offers each class name of the object's hierarchy in turn, the most derived first; labels
// that are not pressable keep Qt's view of a label.
QAccessibleInterface* accessibleOf(const QString& className, QObject* object) {
    if (className == FormWidget::staticMetaObject.className()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == BoardSurface::staticMetaObject.className()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    if (className == Announcer::staticMetaObject.className()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    if (className == ClickableLabel::staticMetaObject.className()) {
        auto* label = static_cast<ClickableLabel*>(object);
        return label->isPressable() ? new PressableLabelAccessible(label) : nullptr;
    }
    return nullptr;
}
}  // namespace

QString accessibleNameOf(Control control) {
    if (const int column = columnOf(control); column >= 0) return qtTextOf(columnName(column));
    if (const auto result = resultOf(control)) return qtTextOf(resultName(*result));
    switch (control) {
        case Control::Bild1:
            return "Spielbrett";
        case Control::Label1:
            return "Computer zieht";
        case Control::Label7:
            return "Guter Zug";
        case Control::Command9:
            return "Neustart";
        case Control::Command1:
            return "C I A O, Programm beenden";
        case Control::Check1:
            return "Schalter 2. Spieler";
        case Control::Check2:
            return "Schalter Computer: nächsten Zug";
        case Control::Check3:
            return "Schalter Muster erkennen";
        default:
            return {};
    }
}

QString accessibleDescriptionOf(Control control, const QString& caption) {
    if (control == Control::Label1) return qtTextOf(onTurnText(caption.toStdString()));
    if (kindOf(control) == ControlKind::CheckBox) return caption;
    return {};
}

void installAccessibility() {
    static const bool installed = (QAccessible::installFactory(accessibleOf), true);
    Q_UNUSED(installed);
}

}  // namespace steinfall
