// The picture quiz's rows of Drag7's dispatch table (keys 5000 and 5100): an answer choice tagged
// "Player" that reaches the question mark "QMark" is written as the answer, one tagged "Tool" is a
// wrong click. They reach the quiz's manager through Level4::instance, a weak handle: while there
// is no quiz the rows throw MissingReference (the failure guard logs it and the handler ends
// there), so in other scenes no object carrying Drag7 may be named or tagged like an answer on
// "QMark".
#pragma once

namespace checkup_learning {

void addQuizDragRows();

}  // namespace checkup_learning
