#include "src/net/codec_table_builder.h"
#include "src/net/messages/game_table_all.h"

// One part of the table set's fields: their codecs, and their walk for the
// codec table, which registers the same codecs.
namespace MessagePack {

template struct RecordPart<Shared::GameTableAll, 1>;
template struct WalkRecordPart<Shared::GameTableAll, 1>;

}  // namespace MessagePack
