#include "client/ClientMapServices.h"

cltClientMapServices& ClientMapServices() {
    static cltClientMapServices services;
    return services;
}
