#pragma once
// Localising a form from the language file: its title, every control's caption, the items of
// its lists, the parameters of its numeric edits, and the per-radio-type switches that disable
// single controls.

#include "core/Language.h"
#include "ui/form/Form.h"

namespace mq::ui {

// Fills a drop-down list with the (code, label) pairs of list text n; the selection clears.
void fillCombo(Form& form, int controlId, int n, const Language& lang);

// Localises a form: the title becomes text n (when not empty); each control with a non-zero
// number (id) for the current radio type is disabled; buttons, check boxes, radio buttons,
// group boxes and labels take text id as caption, drop-down lists are filled from list id,
// list boxes get one entry per choice item of list id, and edits read text id as the seven
// numeric-edit parameters. Controls whose text is empty keep what they have.
void relabel(Form& form, int n, const Language& lang);
void relabel(Form& form, int n);  // current language

}  // namespace mq::ui
