#pragma once

namespace vesk {

/// Gives the views of the table their pictures: avatar marks, card faces and backs, pile shadows and the frames of the
/// shuffle. It comes before the first view is built, decodes nothing, and does nothing when it is called again.
void registerTablePictures();

} // namespace vesk
