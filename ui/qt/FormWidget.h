#pragma once
// The Qt binding of a form: builds real widgets from the form's layout, keeps widgets and
// model in step both ways and forwards the user's actions as form events. Enter moves the
// focus to the next control; F1 asks for help at the focused control's id.

#include <QWidget>
#include <map>

#include "ui/form/Form.h"

class QGridLayout;
class QBoxLayout;

namespace mq::ui {

class FormWidget : public QWidget {
    Q_OBJECT
public:
    // The form must outlive the widget. Builds the widgets at once.
    explicit FormWidget(Form& form, QWidget* parent = nullptr);
    ~FormWidget() override;

    Form& form() { return form_; }
    // The widget showing a control, or null.
    QWidget* widgetFor(int id) const;
    // The control id of a widget (or of its nearest bound parent), 0 when none.
    int idOf(const QWidget* widget) const;
    // Copies every control's state into its widget.
    void syncAll();
    // Enter in a field finishes it and moves to the next (editor pages, the default), or
    // finishes it and goes on to the dialog's default button.
    void setEnterMovesFocus(bool moves) { enterMovesFocus_ = moves; }
    // Raises the tab pages that hold a control and gives it the focus.
    void focusControl(int id);

signals:
    // F1 on a control (its id) or on the form itself (0).
    void helpRequested(int id);
    void titleChanged(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* create(const Control& c);
    void build(const LayoutItem& item, QBoxLayout* into);
    void buildColumn(const std::vector<LayoutItem>& rows, QBoxLayout* into);
    void sync(int id);
    void bind(int id, QWidget* w);

    Form& form_;
    std::map<int, QWidget*> widgets_;
    std::map<const QWidget*, int> ids_;
    bool syncing_ = false;
    bool enterMovesFocus_ = true;
};

// UTF-8 texts of the model and the language file as Qt strings, and back.
inline QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}
inline std::string us(const QString& s) {
    return s.toUtf8().toStdString();
}

}  // namespace mq::ui
