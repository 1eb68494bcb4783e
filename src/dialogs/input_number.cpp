/*
 * Asks for a whole number through a one-field InputFields and converts the answer; a typed 0 and a
 * cancelled dialog both come back as 0.
 */
#include "dialogs/input_number.h"

#include "common/text_numbers.h"
#include "dialogs/form_n.h"
#include "dialogs/input_fields.h"

std::int64_t InputNumber(const QString& caption, const QString& prompt, std::int64_t defaultNumber) {
  const QStringList answer =
      InputFields(caption.isEmpty() ? ApplicationTitle() + QStringLiteral(": Ввод числа") : caption,
                  {prompt.isEmpty() ? QStringLiteral("Пожалуйста, введите число!") : prompt}, {}, {},
                  {QString::number(defaultNumber)});
  return answer.isEmpty() ? 0 : ReadInteger(answer.front());
}
