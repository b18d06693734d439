#include "VDKeltodata/Tracker/VDKeltodataConstants.h"

double kVDKeltodataDefaultDispatchInterval = 30.0;
