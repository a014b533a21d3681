// zq-check: checks the master data of the resource folder that it is run from.
#include <iostream>

#include "devtools/master_data_checker.hpp"

int main() {
  return zq::MasterDataChecker(".", std::cout).run() == 0 ? 0 : 1;
}
