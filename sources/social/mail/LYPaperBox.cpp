#include "social/mail/LYPaperBox.h"

#include "core/notification_names.h"
#include "social/mail/LYPrvLetter.h"
#include "social/mail/note_paper.h"
#include "widgets/box_parts.h"

namespace heartroom {

LYPaperBox::LYPaperBox(const LYMailItem& note)
    : OpenLetter(paper_picture(note.getPaperType()), 0.9, notification::kNoteClosed),
      sender_(note.getSender()) {
  sheet().set_scale(0);
  add_text(note.getContent(), kNoteInk, 0.5);
  set_action(picture_button("pic/email/zt_revert", method(&LYPaperBox::reply)));
}

// The writer takes this note's place, and wakes the list when it closes.
void LYPaperBox::reply() {
  parent()->add(LYPrvLetter::create(sender_), {.z = z()});
  close();
}

}  // namespace heartroom
