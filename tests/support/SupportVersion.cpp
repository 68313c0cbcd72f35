// Where the test programs find their data and the generated assets.
namespace testsupport {
const char* testDataDir() { return WEDDING_TEST_DATA; }
const char* assetDir() { return WEDDING_ASSET_DIR; }
}  // namespace testsupport
