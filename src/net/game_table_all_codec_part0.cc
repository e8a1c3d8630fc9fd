#include "src/net/codec_table_builder.h"
#include "src/net/messages/game_table_all.h"

// One part of the table set's fields: their codecs, and their walk for the
// codec table, which registers the same codecs.
namespace MessagePack {

template struct RecordPart<Shared::GameTableAll, 0>;
template struct WalkRecordPart<Shared::GameTableAll, 0>;

}  // namespace MessagePack
