#include "src/net/messages/game_table_all.h"

#include "src/net/codec_table_builder.h"
#include "src/net/messages/game_table_info_union.h"

// The table set's codec, and the table-info union with its walk for the codec
// table; the envelopes it holds are fields of the set.
namespace MessagePack {

template struct RecordFormatter<Shared::GameTableAll>;
template struct Walk<Shared::GameTableInfoBase>;

}  // namespace MessagePack
