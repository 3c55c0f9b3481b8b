# The add-on carries only its protocol file (FGData/Protocol/stelovir.xml).
var main = func(addon) {
    logprint(LOG_INFO, "Stelovir telemetry protocol from ", addon.basePath);
}
