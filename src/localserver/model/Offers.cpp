#include "localserver/model/Offers.h"

#include "localserver/save/Tables.h"

namespace velk::server {

int Bowl::depositsLeft() const {
  return std::max(static_cast<int>(table<BowlTable>().deposits.size()) - depositsMade, 0);
}

}  // namespace velk::server
